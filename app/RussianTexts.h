// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace curves {

// Makes Russian the language of Qt's own texts (the text boxes' context menus, the standard
// buttons of message boxes) and of the browser engine (its context menu, its messages),
// whatever the session's locale: the program's own texts are Russian only. The engine reads
// the locale when it starts, so this comes before the first reference window. Returns how
// many of Qt's translation catalogues were found; without them Qt's texts stay English.
int useRussianTexts(QCoreApplication &application);

} // namespace curves
