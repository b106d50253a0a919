// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QFontDatabase>
#include <QStringList>

namespace curves::platform {

namespace {

// Faces that stand in for a family the windows are designed with where it is not installed,
// closest in look first. Each covers Cyrillic and comes with the program's font packages
// (Liberation, DejaVu). Left to fontconfig, "Comic Sans MS" becomes Comic Neue, which has no
// Cyrillic, so its Latin letters and digits mix with another face's Cyrillic in one line; and
// without Comic Neue it falls to a calligraphic script face.
QStringList standIns(const QString &family)
{
    if (family == QLatin1String("Times New Roman"))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    if (family == QLatin1String("Comic Sans MS"))
        return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    if (family == QLatin1String("MS Sans Serif"))
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    return {};
}

// The first installed face, of the family itself and its stand-ins, that can show a Russian
// text; the family itself where none is.
QString faceFor(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &face : QStringList{family} + standIns(family)) {
        if (installed.contains(face, Qt::CaseInsensitive) &&
            QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic))
            return face;
    }
    return family;
}

} // namespace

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
    // One family only: a font naming further ones as its fallbacks has fontconfig sort every
    // installed font each time a size and style of it is first used; with one, that waits
    // for a character the face lacks, which no Russian text has.
    QFont font(faceFor(family));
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
