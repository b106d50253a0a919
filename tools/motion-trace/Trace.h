// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Steps.h"

#include <MotionModels.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace motiontrace {

// Runs the steps against one process-wide set of models, as the program's windows share
// it across openings, writing one line per opening and per tick to out.
class Trace {
public:
    explicit Trace(std::FILE *out) : out_(out) {}

    void run(const std::vector<Step> &steps);

private:
    void runStep(const Step &step);
    void printExperimentMove(const std::optional<curves::ExperimentMove> &move);
    void printStart(curves::Point p);
    void printMove(curves::Point from, curves::Point to, int caption);
    void printMove(curves::Point from, curves::Point to);
    void printNone();

    std::FILE *out_;
    curves::MotionModels models_;
};

} // namespace motiontrace
