// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DemoModel.h"
#include "ExperimentModel.h"
#include "LaunchModel.h"
#include "TransformModel.h"

namespace curves {

// The motion state of one run of the program: the four models and the angle that the
// demonstration and the experiment share. The application owns exactly one and hands its
// models to the windows; a fresh one is a fresh process.
class MotionModels {
public:
    MotionModels() = default;
    MotionModels(const MotionModels &) = delete;
    MotionModels &operator=(const MotionModels &) = delete;

    DemoModel &demo() { return demo_; }
    ExperimentModel &experiment() { return experiment_; }
    TransformModel &transform() { return transform_; }
    LaunchModel &launch() { return launch_; }

private:
    double demoAngle_ = 0.0; // declared before the models that refer to it
    DemoModel demo_{demoAngle_};
    ExperimentModel experiment_{demoAngle_};
    TransformModel transform_;
    LaunchModel launch_;
};

} // namespace curves
