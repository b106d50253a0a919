// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Point.h"

#include <cstdint>
#include <optional>

namespace curves {

// The path a slider position selects; None above 297, where the satellite stands still.
enum class TransformLaw { Circle, Ellipse, Parabola, Hyperbola, None };

struct TransformMove {
    Point oldPos;
    Point newPos;
};

// The transformation window: a slider standing for the initial speed turns the path from a
// circle into an ellipse, a parabola-like and a hyperbola-like branch. Every field lives
// for the whole run; reopening the window resets only the scale.
//
// With S = scale, t = transAngle, tp = truncPixel, one tick by the last slider position:
// clang-format off
//   <= 49       TransCircle     x = 480 + tp(cos t * S),             y = 280 + tp(sin t * S),
//                               then t += 0.0068
//   50..99      TransEllipse    x = 480 + tp(sin t * (S * 13/11)),   y = 280 + tp(cos t * (S * 11/13)),
//                               then t -= 0.0068
//   100..198    TransParabola   x = 560 + tp((sin t / cos t) * S),   y = 560 + tp((cos t / sin t) * S),
//                               then t -= 0.0068
//   199..297    TransHyperbola  x = 560 + tp((cos t / sin t) * S),   y = 560 + tp((sin t / cos t) * S),
//                               then t -= 0.0068
//   above 297   nothing.
// clang-format on
// No guards: every other tick is a move. The two branches divide by a sine of zero at
// t = 0.0 (before the angle ever moved); that coordinate then takes truncPixel's fixed result.
class TransformModel {
public:
    TransformModel() = default;
    TransformModel(const TransformModel &) = delete;
    TransformModel &operator=(const TransformModel &) = delete;

    // The window's creation: scale 110; yields the stored position for the first saved patch.
    Point open();

    // The user moved the slider (1 to 297): scale becomes 110 + position.
    void sliderChanged(std::int32_t position);

    // One timer tick; nullopt only when the slider position is above 297.
    std::optional<TransformMove> tick();

    // The law the ticks follow with the slider at this position (0 before any change).
    static TransformLaw lawFor(std::int32_t sliderPosition);

    Point position() const { return pos_; }

private:
    std::int32_t sliderPos_ = 0;
    std::int32_t scale_ = 0;
    double transAngle_ = 0.0;
    Point pos_;
};

} // namespace curves
