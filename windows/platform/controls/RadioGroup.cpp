// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/RadioGroup.h"

#include <QGridLayout>
#include <QKeyEvent>

#include <algorithm>

namespace curves::platform {

// Lays radio buttons out in a grid and moves between them on arrow keys itself. A button's index
// is both its id in buttons_ and its place in items_, so the two must stay in step. The group
// filters its buttons' events: an arrow key clicks the neighbour, and the toggle this causes emits
// selected().
RadioGroup::RadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(title, parent)
{
    setAccessibleName(title);
    auto *grid = new QGridLayout(this);
    // Rounded up, so 5 items in 2 columns give 3 rows, and item 3 starts the second column.
    // columns must not be 0.
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items.at(index), this);
        buttons_.addButton(button, index);
        grid->addWidget(button, index % perColumn, index / perColumn);
        items_.push_back(button);
        button->installEventFilter(this);
    }
    // A change of selection toggles the old button off and the new one on; reacting to the second
    // alone emits once.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit selected();
    });
}

} // namespace curves::platform

namespace curves::platform {

namespace {

// +1 for an arrow key to the next item, -1 for one to the item before, 0 for any other key.
int arrowStep(const QKeyEvent &key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

} // namespace

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    const auto at = std::find(items_.begin(), items_.end(), watched);
    if (event->type() != QEvent::KeyPress || at == items_.end())
        return QGroupBox::eventFilter(watched, event);
    const int step = arrowStep(*static_cast<QKeyEvent *>(event));
    if (step == 0)
        return QGroupBox::eventFilter(watched, event);
    // count() is added to keep the remainder from going negative: Up on the first of 4 gives (0 -
    // 1 + 4) % 4 = 3.
    const int index = (int(at - items_.begin()) + step + count()) % count();
    item(index)->setFocus(Qt::TabFocusReason);
    item(index)->click();
    return true;
}

} // namespace curves::platform
