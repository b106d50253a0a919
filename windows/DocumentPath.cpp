// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentPath.h"

#include <QStringList>

namespace curves {

// Splits off the drive, collects the remaining folder names in a list while resolving "." and
// "..", and joins them with "/".
QString documentPath(const QString &written)
{
    QString rest = written;
    QStringList parts;
    const bool hasDrive =
        rest.size() >= 2 && rest[1] == u':' && rest[0].unicode() < 128 && rest[0].isLetter();
    if (hasDrive) {
        parts << rest.left(1).toLower();
        rest.remove(0, 2);
    }
    // With a drive root is 1, so ".." cannot remove the drive's folder: "E:\..\a\.\b" gives
    // "e/a/b".
    const qsizetype root = parts.size();
    rest.replace(u'\\', u'/');
    for (const QString &part : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            if (parts.size() > root)
                parts.removeLast();
        } else if (part != QLatin1String(".")) {
            parts << part;
        }
    }
    return parts.join(u'/');
}

} // namespace curves
