// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

namespace curves {

// Blink's MHTML writer stamps every save with the time, a random part boundary and random frame
// Content-IDs. This gives the archive a fixed date and fixed boundary and ids instead, replaced
// wherever they occur (the boundary also separates the parts; an id may be cited as "cid:"),
// so that saving the same page twice gives the same bytes. Nothing if the archive lacks the
// expected header, or already holds one of the fixed names.
std::optional<QByteArray> reproducibleArchive(const QByteArray &archive);

} // namespace curves
