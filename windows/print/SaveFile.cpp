// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace curves::print {

QString saveWhole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(target.absolutePath()).isDir())
            return QStringLiteral("Не удалось сохранить «%1»: папки «%2» нет.").arg(name, folder);
        return QStringLiteral("Не удалось сохранить «%1»: в папку «%2» нельзя записывать. "
                              "Выберите другую папку.")
            .arg(name, folder);
    }
    if (file.write(bytes) == bytes.size() && file.commit())
        return {};
    // The temporary file is gone by now; the target is as it was. Qt reports a full disk as a
    // plain write error once the data has been buffered; the room left tells it apart.
    if (file.error() == QFileDevice::ResourceError ||
        QStorageInfo(target.absolutePath()).bytesAvailable() < bytes.size())
        return QStringLiteral("Не удалось сохранить «%1»: на диске в папке «%2» не хватает "
                              "места. Освободите место или выберите другую папку.")
            .arg(name, folder);
    return QStringLiteral("Не удалось сохранить «%1» в папку «%2»: ошибка записи.")
        .arg(name, folder);
}

} // namespace curves::print
