// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

namespace pictures {

// The colour left out when the sprite is drawn; the program reads it from pixel (1, 1).
inline const QColor kSpriteKey(255, 0, 255);

// A satellite (gold body, two solar panels, dish antenna) on the key colour. Edge pixels
// blend towards dark space, never towards the key, so no satellite pixel is keyed out.
QImage satelliteSprite();

} // namespace pictures
