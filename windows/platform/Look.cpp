#include "Look.h"

namespace curves::platform {

QColor colourOf(TColor colour, const QPalette &palette)
{
    switch (colour) {
    case clDefault:
        return palette.color(QPalette::Window);
    case clNavy:
        return QColor(0, 0, 128);
    case clBlack:
        return QColor(0, 0, 0);
    case clWhite:
        return QColor(255, 255, 255);
    case clAqua:
        return QColor(0, 255, 255);
    case clBtnText:
        return palette.color(QPalette::ButtonText);
    case clBtnHighlight:
        return palette.color(QPalette::Light);
    case clWindow:
        return palette.color(QPalette::Base);
    }
    return palette.color(QPalette::Window);
}

QFont pixelFont(const QString &family, int pixelHeight, FontStyle style)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

QFont defaultFont()
{
    return pixelFont(QStringLiteral("MS Sans Serif"), 11);
}

} // namespace curves::platform
