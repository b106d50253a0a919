// SPDX-License-Identifier: GPL-3.0-or-later
#include "UniversalKepler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curves {

namespace {

// Below this |z| the closed forms lose digits to cancellation; the series converge fast.
constexpr double kSeriesBound = 1.0;
constexpr int kSeriesTerms = 14;
constexpr int kIterationCap = 64;

// Σ (−z)^k / (2k + first)! for k = 0, 1, …
double stumpffSeries(double z, int first)
{
    double term = 1.0;
    for (int i = 2; i <= first; ++i)
        term /= i;
    double sum = term;
    for (int k = 1; k < kSeriesTerms; ++k) {
        term *= -z / ((2.0 * k + first - 1.0) * (2.0 * k + first));
        sum += term;
    }
    return sum;
}

// A start within the iteration's reach and short of the overflow of cosh for a far hyperbola:
// on a closed path χ of the mean motion, √GM t/a; on an open one χ grows at most as √GM t / r₀
// while r ≥ r₀, at most as ∛(6√GM t), and far out on a hyperbola as its logarithm.
double initialGuess(const UniversalStart &start, double scaledTime)
{
    const double linear = scaledTime / start.r0;
    if (start.alpha > 0.0)
        return scaledTime * start.alpha;
    double guess = std::min(std::abs(linear), std::cbrt(6.0 * std::abs(scaledTime)));
    if (start.alpha < 0.0) {
        const double a = 1.0 / std::sqrt(-start.alpha);
        const double sign = std::copysign(1.0, scaledTime);
        const double ratio = -2.0 * start.alpha * std::abs(scaledTime) /
                             (sign * start.sigma + a * (1.0 - start.r0 * start.alpha));
        if (ratio > 1.0)
            guess = std::min(guess, a * std::log(ratio));
    }
    return std::copysign(guess, scaledTime);
}

} // namespace

double stumpffC(double z)
{
    if (std::abs(z) < kSeriesBound)
        return stumpffSeries(z, 2);
    if (z > 0.0) {
        const double half = std::sin(std::sqrt(z) / 2.0);
        return 2.0 * half * half / z;
    }
    const double half = std::sinh(std::sqrt(-z) / 2.0);
    return -2.0 * half * half / z;
}

double stumpffS(double z)
{
    if (std::abs(z) < kSeriesBound)
        return stumpffSeries(z, 3);
    if (z > 0.0) {
        const double s = std::sqrt(z);
        return (s - std::sin(s)) / (s * z);
    }
    const double s = std::sqrt(-z);
    return (std::sinh(s) - s) / (-s * z);
}

UniversalFunctions universalFunctions(double chi, double alpha)
{
    const double z = alpha * chi * chi;
    const double s = stumpffS(z);
    return {chi * (1.0 - z * s), chi * chi * stumpffC(z), chi * chi * chi * s};
}

double universalTime(const UniversalStart &start, double chi)
{
    const UniversalFunctions u = universalFunctions(chi, start.alpha);
    return start.r0 * u.u1 + start.sigma * u.u2 + u.u3;
}

double universalRadius(const UniversalStart &start, double chi)
{
    const UniversalFunctions u = universalFunctions(chi, start.alpha);
    return start.r0 * (1.0 - start.alpha * u.u2) + start.sigma * u.u1 + u.u2;
}

UniversalSolution solveUniversal(const UniversalStart &start, double scaledTime)
{
    // Laguerre's method of order 5 on F(χ) = √GM t(χ) − √GM t, F' = r, F'' = σ₀U₀ + (1 − αr₀)U₁,
    // kept inside the bracket that the signs of F found so far give (F grows with χ): a step
    // that would leave it halves the bracket instead.
    constexpr double order = 5.0;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    if (scaledTime >= 0.0)
        low = 0.0;
    if (start.alpha > 0.0 && scaledTime >= 0.0)
        high = 2.0 * M_PI / std::sqrt(start.alpha) *
               std::ceil(scaledTime * start.alpha * std::sqrt(start.alpha) / (2.0 * M_PI) + 1e-12);
    double chi = std::clamp(initialGuess(start, scaledTime), low, high);
    for (int i = 1; i <= kIterationCap; ++i) {
        const UniversalFunctions u = universalFunctions(chi, start.alpha);
        const double u0 = 1.0 - start.alpha * u.u2;
        const double f = start.r0 * u.u1 + start.sigma * u.u2 + u.u3 - scaledTime;
        if (f == 0.0)
            return {chi, i};
        (f < 0.0 ? low : high) = chi;
        const double df = start.r0 * u0 + start.sigma * u.u1 + u.u2;
        const double ddf = start.sigma * u0 + (1.0 - start.alpha * start.r0) * u.u1;
        const double root = std::sqrt(
            std::abs((order - 1.0) * (order - 1.0) * df * df - order * (order - 1.0) * f * ddf));
        double next = chi - order * f / (df + std::copysign(root, df));
        const double small = 16.0 * std::numeric_limits<double>::epsilon() * std::abs(chi);
        if (std::abs(next - chi) <= small)
            return {next, i};
        if (!(next > low && next < high) && std::isfinite(low) && std::isfinite(high))
            next = low + (high - low) / 2.0;
        chi = next;
        if (high - low <= small)
            return {chi, i};
    }
    return {chi, kIterationCap};
}

} // namespace curves
