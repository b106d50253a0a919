// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Label.h"

#include <algorithm>

namespace curves::platform {

QLabel *addLabel(QWidget *client, const QString &name, const QRect &place, const QString &text,
                 const QFont &font, TColor colour, Wrap wrap)
{
    auto *label = new QLabel(text, client);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap == Wrap::Words);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourOf(colour, palette));
    label->setPalette(palette);
    label->setAccessibleName(text);
    label->setGeometry(place);
    growToText(label);
    return label;
}

void growToText(QLabel *label)
{
    // Grow to the text, as a designed auto-sized label does, so the face fontconfig picks
    // never clips a line; a wrapped label keeps its width and grows downward.
    if (!label->wordWrap())
        label->resize(label->sizeHint().expandedTo(label->size()));
    else
        label->resize(label->width(),
                      std::max(label->height(), label->heightForWidth(label->width())));
}

} // namespace curves::platform
