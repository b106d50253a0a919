/*
 * Builds a plain-text label at a given place and sets its font, colour and accessible name before
 * an unwrapped one is sized.
 */
#include "Label.h"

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
    // The hint depends on the font set above. With a 40x13 place and a 55x12 hint, the label
    // becomes 55x13.
    if (wrap == Wrap::None)
        label->resize(label->sizeHint().expandedTo(place.size()));
    return label;
}

} // namespace curves::platform
