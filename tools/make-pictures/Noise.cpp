// SPDX-License-Identifier: GPL-3.0-or-later
#include "Noise.h"

#include <cmath>

namespace pictures {

namespace {

// Hashes whole grid points into repeatable numbers and blends them into a smooth field: fractal
// sums calls to value, value blends the eight lattice corners around a point, and lattice feeds a
// corner and the seed through mix.
std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease.
double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

double Noise::lattice(int x, int y, int z) const
{
    std::uint32_t h = mix(seed_ ^ mix(static_cast<std::uint32_t>(x) * 73856093U ^
                                      mix(static_cast<std::uint32_t>(y) * 19349663U ^
                                          mix(static_cast<std::uint32_t>(z) * 83492791U))));
    return static_cast<double>(h) / 4294967295.0;
}

double Noise::value(double x, double y, double z) const
{
    // floor, unlike a cast, puts -0.5 into cell -1.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const int iz = static_cast<int>(std::floor(z));
    const double fx = smooth(x - ix), fy = smooth(y - iy), fz = smooth(z - iz);
    auto plane = [&](int dz) {
        return lerp(lerp(lattice(ix, iy, iz + dz), lattice(ix + 1, iy, iz + dz), fx),
                    lerp(lattice(ix, iy + 1, iz + dz), lattice(ix + 1, iy + 1, iz + dz), fx), fy);
    };
    return lerp(plane(0), plane(1), fz);
}

double Noise::fractal(double x, double y, double z, int octaves) const
{
    double sum = 0.0, weight = 0.5, total = 0.0, scale = 1.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * value(x * scale + i * 17.3, y * scale - i * 9.1, z * scale + i * 5.7);
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    // Three octaves weigh 0.875 together; dividing restores the full range. At least one octave is
    // needed.
    return sum / total;
}

} // namespace pictures
