#include "ExperimentModel.h"

#include "StartAngle.h"
#include "Trajectory.h"

namespace curves {

namespace {

// The launch angle, the double 0x4017333333333333.
constexpr double kLaunchAngle = 5.8;
constexpr Point kLaunchPoint{437, 243};

}  // namespace

Point ExperimentModel::create() {
    radius_ = 150;
    demoAngle_ = kDemoStartAngle;
    return pos_;
}

void ExperimentModel::chooseSpeed(int index) {
    speedChoice_ = 0;
    if (index >= 0) speedChoice_ = wrappingAdd(index, 1);
}

void ExperimentModel::launch() {
    pos_ = kLaunchPoint;
    expAngle_ = kLaunchAngle;
}

std::optional<ExperimentMove> ExperimentModel::tick(bool paused) {
    if (paused) return std::nullopt;
    const Extended r = extended(radius_);
    const Point old = pos_;
    ExperimentMove move;
    switch (speedChoice_) {
    case 1: {
        const double b = expAngle_;
        pos_ = {offsetPixel(280, cosine(b) * r), offsetPixel(280, sine(b) * r)};
        expAngle_ = stepAngle(b, +kStep0068);
        move = {3, {1, 2}, old, pos_};
        break;
    }
    case 2: {
        if (!(pos_.x <= 600 && pos_.y <= 600)) return std::nullopt;
        const double a = demoAngle_;
        const Extended s = sine(a), c = cosine(a);
        pos_ = {offsetPixel(560, (s / c) * r), offsetPixel(560, (c / s) * r)};
        demoAngle_ = stepAngle(a, +kStep0098);
        move = {1, {2, 3}, old, pos_};
        break;
    }
    case 3: {
        if (!(pos_.x < 680)) return std::nullopt;
        const double b = expAngle_;
        const Extended c = cosine(b);
        pos_ = {offsetPixel(325, (sine(b) * r) / c), offsetPixel(325, c * extended(radius_ + 155))};
        expAngle_ = stepAngle(b, -kStep0068);
        move = {2, {3, 1}, old, pos_};
        break;
    }
    default:
        return std::nullopt;
    }
    return move;
}

}  // namespace curves
