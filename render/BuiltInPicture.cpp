// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuiltInPicture.h"

#include "BitmapFile.h"
#include "Error.h"
#include "JpegImage.h"

#include <QFile>

namespace curves {

// Reads the whole resource and picks the decoder by a case-sensitive .bmp suffix; any other name
// goes to the JPEG decoder, whose result is already RGB32 and needs no conversion.
QImage builtInPicture(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Built-in picture " + resourcePath.toStdString() + " is missing");
    const QByteArray bytes = file.readAll();
    if (resourcePath.endsWith(QLatin1String(".bmp")))
        return decodeBitmap(bytes).image.convertToFormat(QImage::Format_RGB32);
    return decodeJpeg(bytes);
}

} // namespace curves
