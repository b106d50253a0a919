// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace curves {

// Decodes a baseline JFIF picture with libjpeg into an RGB32 image. Corrupt or truncated
// data throws Error("JPEG image is not valid") instead of yielding partial pixels.
QImage decodeJpeg(const QByteArray &data);

} // namespace curves
