// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>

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

// Whether `face` is installed and can show a Russian text. Qt's font database lists the
// aliases too, as families that show Latin letters alone.
bool showsRussian(const QStringList &installed, const QString &face)
{
    return installed.contains(face, Qt::CaseInsensitive) &&
           QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic);
}

// The first installed face, of the family itself and its stand-ins, that can show a Russian
// text; the family itself where none is.
QString faceFor(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &face : QStringList{family} + standIns(family)) {
        if (showsRussian(installed, face))
            return face;
    }
    return family;
}

// The family of the font fontconfig matches best for an upright `family`, asked as Qt asks
// for a family's fallbacks; empty if there is none.
QString matchedFamily(const QString &family)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          &FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    FcChar8 *matched = nullptr;
    if (match == nullptr ||
        FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(matched));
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

void nameApplicationFontFamily()
{
    QFont font = QGuiApplication::font();
    const QString family = matchedFamily(font.family());
    if (family.compare(font.family(), Qt::CaseInsensitive) == 0 ||
        !showsRussian(QFontDatabase::families(), family))
        return;
    font.setFamily(family);
    QGuiApplication::setFont(font);
}

} // namespace curves::platform
