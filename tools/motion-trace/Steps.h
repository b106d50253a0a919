// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace motiontrace {

enum class StepKind {
    DemoOpen,
    DemoTick,
    ExpOpen,
    ExpSpeed,
    ExpLaunch,
    ExpTick,
    TransOpen,
    TransSlider,
    TransTick,
};

struct Step {
    StepKind kind;
    std::int32_t value = 0; // the law, speed index or slider position
    std::int64_t count = 1; // ticks to run
};

// Parses every argument; throws std::invalid_argument naming the first bad one.
std::vector<Step> parseSteps(const std::vector<std::string> &args);

} // namespace motiontrace
