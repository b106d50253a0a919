// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace curves {

// Decodes a picture built into the program's resources (a path like ":/curves/main.jpg" or
// ":/curves/demo.bmp"; the suffix names the format: a baseline JPEG or a Windows bitmap),
// ready to paint: in RGB32, so that repainting a patch of it converts nothing.
QImage builtInPicture(const QString &resourcePath);

} // namespace curves
