// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <vector>

namespace curves::measure {

struct RulesText {
    const char *name;
    QByteArray bytes;
};

// Rules texts of the largest size the program reads (1 MiB) in every shape: one word, one
// paragraph, lines short and empty, random bytes, UTF-16; then the shipped text as it is and
// repeated to that size.
std::vector<RulesText> rulesTexts();

} // namespace curves::measure
