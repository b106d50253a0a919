// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <vector>

namespace curves::platform {

// A titled group of radio buttons laid out in columns, filled column by column. No item is
// selected at first. selected() is emitted when the user selects another item, by mouse or
// keyboard; selecting the item already selected emits nothing. The arrow keys select and
// focus the next item (Down, Right) or the one before (Up, Left), the last and the first
// following each other.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent);

    // The selected item, -1 when none is.
    int itemIndex() const { return buttons_.checkedId(); }
    QRadioButton *item(int index) const { return items_.at(static_cast<size_t>(index)); }
    int count() const { return static_cast<int>(items_.size()); }

signals:
    void selected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup buttons_;
    std::vector<QRadioButton *> items_;
};

} // namespace curves::platform
