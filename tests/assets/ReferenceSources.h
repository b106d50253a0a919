// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace curves::test {

// A file of the reference documents' sources, as UTF-8 text.
QString documentSource(const QString &name);

// A document's source with its shared sections and drawn figures filled in, as the generator
// gives it to the browser engine.
QString expandedDocument(const char *name);

} // namespace curves::test
