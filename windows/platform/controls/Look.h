// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace curves::platform {

// The colours the windows are designed with.
enum TColor { clDefault, clNavy, clBlack, clWhite, clAqua, clBtnText, clBtnHighlight, clWindow };

// clDefault and the system colours come from the palette, so they follow the desktop's theme.
QColor colourOf(TColor colour, const QPalette &palette);

enum class FontStyle { Regular, BoldItalic };

// A font asked for by family name with a character height in pixels. Where the family is not
// installed, or cannot show Cyrillic, the first installed of its stand-ins that can is used
// ("Times New Roman" -> Liberation Serif, DejaVu Serif), so each text comes out in one face.
QFont pixelFont(const QString &family, int pixelHeight, FontStyle style = FontStyle::Regular);

// Every window's default font.
QFont defaultFont();

// Where the desktop's font, which the menus keep, names a fontconfig alias rather than a
// family ("Sans Serif" on a bare X server), the application's font names the family fontconfig
// gives for it, if that shows Cyrillic: the one Qt would find for the menus' Russian texts
// after having fontconfig sort every installed font, for each style as it is first used.
// Called once the application object exists, before any window.
void nameApplicationFontFamily();

} // namespace curves::platform
