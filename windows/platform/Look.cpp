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

// The installed faces, of the family itself and its stand-ins, that can show a Russian text.
QStringList facesFor(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    QStringList faces;
    for (const QString &face : QStringList{family} + standIns(family)) {
        if (installed.contains(face, Qt::CaseInsensitive) &&
            QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic))
            faces << face;
    }
    return faces;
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
    const QStringList faces = facesFor(family);
    QFont font(faces.value(0, family));
    if (!faces.isEmpty())
        font.setFamilies(faces);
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
