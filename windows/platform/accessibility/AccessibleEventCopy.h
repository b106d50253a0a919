// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

#include <memory>

namespace curves::platform {

// The same accessibility event, of the same class with the same details (changed states,
// cursor, selection, text, value, table change), told about another interface: that one
// itself, not a child of its object.
std::unique_ptr<QAccessibleEvent> sameEventAbout(const QAccessibleEvent &event,
                                                 QAccessibleInterface *target);

} // namespace curves::platform
