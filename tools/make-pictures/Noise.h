// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace pictures {

// Smooth pseudo-random field in 3-D, the same for every run: surfaces of Earth and the
// Moon are sampled on the unit sphere so that their features wrap without seams.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Value noise in [0, 1].
    double value(double x, double y, double z) const;
    // Sum of octaves, each twice as fine and half as strong; result in [0, 1].
    double fractal(double x, double y, double z, int octaves) const;

private:
    double lattice(int x, int y, int z) const;

    std::uint32_t seed_;
};

} // namespace pictures
