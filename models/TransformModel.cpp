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
    if (sliderPos_ > 297) return std::nullopt;
    const Extended s = extended(scale_);
    const double t = transAngle_;
    const Extended sinT = sine(t), cosT = cosine(t);
    const Point old = pos_;
    if (sliderPos_ <= 49) {
        pos_ = {offsetPixel(480, cosT * s), offsetPixel(280, sinT * s)};
        transAngle_ = stepAngle(t, +kStep0068);
    } else if (sliderPos_ <= 99) {
        pos_ = {offsetPixel(480, sinT * (s * kFactor13over11)),
                offsetPixel(280, cosT * (s * kFactor11over13))};
        transAngle_ = stepAngle(t, -kStep0068);
    } else if (sliderPos_ <= 198) {
        pos_ = parabolaPoint(sinT, cosT, s);
        transAngle_ = stepAngle(t, -kStep0068);
    } else {
        pos_ = {offsetPixel(560, (cosT / sinT) * s), offsetPixel(560, (sinT / cosT) * s)};
        transAngle_ = stepAngle(t, -kStep0068);
    }
    return TransformMove{old, pos_};
}

}  // namespace curves
