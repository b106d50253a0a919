// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace pictures {

// The program icon as a scalable drawing: the Moon of moonIcon, its disc, light, seas and
// large craters, in a 256 x 256 view box on a transparent background.
QByteArray moonIconSvg();

} // namespace pictures
