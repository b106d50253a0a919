// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace pictures {

// Converts a true-colour picture to 8 bits per pixel with a palette made for it: pure black
// keeps an exact entry (so the night sky stays clean), the other 255 entries come from a
// median cut of the picture's colours, and Floyd-Steinberg error diffusion hides banding
// on Earth's shading. Deterministic.
QImage toIndexed8(const QImage &picture);

} // namespace pictures
