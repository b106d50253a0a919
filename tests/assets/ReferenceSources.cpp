// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceSources.h"

#include "Figures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace curves::test {

// Loads reference document sources by name; this loader is also handed to the expansion as its
// callback.
QString documentSource(const QString &name)
{
    QFile file(QStringLiteral(CURVES_DOCUMENT_SOURCES "/") + name);
    // The failure is non-fatal: the read below then yields empty text.
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString expandedDocument(const char *name)
{
    return docs::expanded(documentSource(QString::fromLatin1(name)), documentSource);
}

} // namespace curves::test
