#include "TransformModel.h"

#include "Trajectory.h"

namespace curves {

Point TransformModel::create() {
    scale_ = 110;
    return pos_;
}

void TransformModel::sliderChanged(std::int32_t position) {
    scale_ = 110;
    sliderPos_ = position;
    scale_ = wrappingAdd(scale_, sliderPos_);
}

std::optional<TransformMove> TransformModel::tick() {
    const Extended s = extended(scale_);
    const double t = transAngle_;
    const Point old = pos_;
    if (sliderPos_ <= 49) {
        pos_ = {offsetPixel(480, cosine(t) * s), offsetPixel(280, sine(t) * s)};
        transAngle_ = stepAngle(t, +kStep0068);
    } else if (sliderPos_ <= 99) {
        pos_ = {offsetPixel(480, sine(t) * (s * kFactor13over11)),
                offsetPixel(280, cosine(t) * (s * kFactor11over13))};
        transAngle_ = stepAngle(t, -kStep0068);
    } else if (sliderPos_ <= 198) {
        pos_ = {offsetPixel(560, (sine(t) / cosine(t)) * s),
                offsetPixel(560, (cosine(t) / sine(t)) * s)};
        transAngle_ = stepAngle(t, -kStep0068);
    } else if (sliderPos_ <= 297) {
        pos_ = {offsetPixel(560, (cosine(t) / sine(t)) * s),
                offsetPixel(560, (sine(t) / cosine(t)) * s)};
        transAngle_ = stepAngle(t, -kStep0068);
    } else {
        return std::nullopt;
    }
    return TransformMove{old, pos_};
}

}  // namespace curves
