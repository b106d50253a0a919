// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioGroup.h"

#include <QGridLayout>

namespace curves::platform {

RadioGroup::RadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(title, parent)
{
    setAccessibleName(title);
    auto *grid = new QGridLayout(this);
    // Rounded up, so the columns fill from top to bottom: 5 items in 2 columns give 3 per column,
    // and index 3 goes to row 0, column 1. `columns` must not be zero.
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items.at(index), this);
        buttons_.addButton(button, index);
        grid->addWidget(button, index % perColumn, index / perColumn);
        items_.push_back(button);
    }
    // Moving the choice toggles two buttons; only the newly checked one emits.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit selected();
    });
}

} // namespace curves::platform
