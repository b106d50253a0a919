// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransformModel.h"

#include "Trajectory.h"

namespace curves {

// Moves a point one step per tick along a path chosen by the slider position. A slider change
// stores the position and the scale derived from it; tick reads both, computes the new point from
// the current angle and only then advances the angle. Opening resets the scale but not the slider
// position, so a reopened window keeps its law at scale 110 until the slider changes again.
Point TransformModel::open()
{
    scale_ = 110;
    return pos_;
}

void TransformModel::sliderChanged(std::int32_t position)
{
    // Starting again from 110 stops successive changes from adding up: position 60 gives 170
    // whatever the scale was before.
    scale_ = 110;
    sliderPos_ = position;
    scale_ = wrappingAdd(scale_, sliderPos_);
}

TransformLaw TransformModel::lawFor(std::int32_t sliderPosition)
{
    if (sliderPosition <= 49)
        return TransformLaw::Circle;
    if (sliderPosition <= 99)
        return TransformLaw::Ellipse;
    if (sliderPosition <= 198)
        return TransformLaw::Parabola;
    if (sliderPosition <= 297)
        return TransformLaw::Hyperbola;
    return TransformLaw::None;
}

std::optional<TransformMove> TransformModel::tick()
{
    const TransformLaw law = lawFor(sliderPos_);
    // Leaves before the angle or the position changes.
    if (law == TransformLaw::None)
        return std::nullopt;
    const Extended s = extended(scale_);
    const double t = transAngle_;
    const Extended sinT = sine(t), cosT = cosine(t);
    const Point old = pos_;
    switch (law) {
    case TransformLaw::Circle:
        pos_ = {offsetPixel(480, cosT * s), offsetPixel(280, sinT * s)};
        transAngle_ = stepAngle(t, +kStep0068);
        break;
    case TransformLaw::Ellipse:
        pos_ = {offsetPixel(480, sinT * (s * kFactor13over11)),
                offsetPixel(280, cosT * (s * kFactor11over13))};
        transAngle_ = stepAngle(t, -kStep0068);
        break;
    case TransformLaw::Parabola:
        pos_ = parabolaPoint(sinT, cosT, s);
        transAngle_ = stepAngle(t, -kStep0068);
        break;
    case TransformLaw::Hyperbola:
        pos_ = {offsetPixel(560, (cosT / sinT) * s), offsetPixel(560, (sinT / cosT) * s)};
        transAngle_ = stepAngle(t, -kStep0068);
        break;
    case TransformLaw::None:
        break;
    }
    return TransformMove{old, pos_};
}

} // namespace curves
