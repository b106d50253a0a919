// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace curves {

// As root the engine runs without its sandbox, and its zygote, looking for its translations
// before Qt has told it where they are installed, makes an empty "locales" folder beside the
// helper program (Chromium's own default) as it starts. It finds the installed ones all the
// same; the folder, which no package owns, must not stay. Removes it if it is there and empty
// (a folder with translations in it is someone's own): before the engine starts, once it has
// started, and at the end, so that neither an abrupt end of this run nor of an earlier one
// leaves it.
void removeEmptyHelperLocalesFolder();

} // namespace curves
