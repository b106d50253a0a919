// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace curves {

// The text of the rules file as its lines, joined by '\n'. A byte-order mark names the
// encoding. Otherwise the text is 8-bit: UTF-8 (the system's encoding here) when it is, or
// when at most one byte in eight non-ASCII characters is stray, those bytes then shown as
// replacement characters; a file written on a Russian Windows machine is Windows-1251, whose
// letters are almost never well-formed UTF-8. Lines end at CR, LF or CR LF; the text ends at
// its first NUL character, and a final line break ends the last line rather than starting
// an empty one.
QString decodeRulesText(const QByteArray &bytes);

} // namespace curves
