// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace docs {

// The SVG drawing a document asks for with <!--figure:NAME-->, or an empty string for a name
// no figure has.
QString figure(const QString &name);

// A document's source with each <!--include:FILE--> replaced by `fragment(FILE)` (its licence
// line left out) and each <!--figure:NAME--> by its drawing. Unknown names are left in place,
// so a check of the result finds them.
QString expanded(QString html, const std::function<QString(const QString &)> &fragment);

} // namespace docs
