// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Orbit.h"
#include "OrbitLaws.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace curves {

// The paths a lesson keeps on one picture, as for Newton's figure: each launch keeps its path,
// up to kMaxKept, the oldest going first. Each path keeps the number of its launch since the
// last clearing, so that it keeps its colour while older ones go.
class KeptPaths {
public:
    static constexpr std::size_t kMaxKept = 8;

    struct Kept {
        Orbit orbit;
        int number = 0; // 1 for the first launch after a clearing
    };

    void keep(const Orbit &orbit);
    void clear();
    const std::deque<Kept> &paths() const { return paths_; }
    // Kepler's third law for the closed ones, in the order they were launched.
    std::vector<ThirdLaw> thirdLawTable() const;

private:
    std::deque<Kept> paths_;
    int launches_ = 0;
};

} // namespace curves
