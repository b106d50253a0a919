// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoModel.h"

#include "StartAngle.h"
#include "Trajectory.h"

namespace curves {

// Moves a point along the curve of the given law, one angle step per tick. open comes before
// placeAtStart, since the radius is zero until then. The angle is a reference to a variable
// outside the model, so a change made elsewhere shifts the next point.
void DemoModel::open()
{
    radius_ = 150;
    demoAngle_ = kDemoStartAngle;
}

Point DemoModel::placeAtStart()
{
    const double a = demoAngle_;
    const Extended r = extended(radius_);
    pos_ = {offsetPixel(310, cosine(a) * r), offsetPixel(180, sine(a) * r)};
    return pos_;
}

std::optional<DemoMove> DemoModel::tick(DemoLaw law)
{
    const Extended r = extended(radius_);
    const Point old = pos_;
    double &a = demoAngle_;
    switch (law) {
    case DemoLaw::Circle:
        pos_ = {offsetPixel(300, cosine(a) * r), offsetPixel(300, sine(a) * r)};
        a = stepAngle(a, +kStep0198);
        break;
    case DemoLaw::Ellipse:
        pos_ = {offsetPixel(300, sine(a) * (r * kFactor13over9)),
                offsetPixel(300, cosine(a) * (r * kFactor9over13))};
        a = stepAngle(a, -kStep0098);
        break;
    case DemoLaw::Parabola:
        // The guard tests the point of the previous move, so the first one beyond 600 is still
        // returned. After that this law stays stopped until placeAtStart or another law changes
        // pos_.
        if (!(pos_.x <= 600 && pos_.y <= 600))
            return std::nullopt;
        pos_ = parabolaPoint(sine(a), cosine(a), r);
        a = stepAngle(a, +kStep0098);
        break;
    case DemoLaw::Hyperbola: {
        if (!(pos_.x <= 580))
            return std::nullopt;
        a = stepAngle(a, +kStep0068);
        const Extended s = sine(a), c = cosine(a);
        pos_ = {offsetPixel(310, (c / s) * r), offsetPixel(310, (s / c) * r)};
        break;
    }
    default:
        return std::nullopt;
    }
    return DemoMove{law, old, pos_};
}

} // namespace curves
