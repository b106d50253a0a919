// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Newton's law of gravitation integrated by the classical Runge-Kutta method at a small step:
// the model's closed forms checked against a computation that shares nothing with them. The
// number type is a parameter: long double where a check needs digits beyond double's.

#include <cmath>

namespace curves::oracle {

constexpr double GM = 398600.0;
constexpr double R = 6371.0;

template <typename Real> struct Body {
    Real x = 0, y = 0, vx = 0, vy = 0;
    Real radius() const { return std::sqrt(x * x + y * y); }
};

template <typename Real> Body<Real> derivative(const Body<Real> &b)
{
    const Real d = b.radius();
    const Real k = -Real(GM) / (d * d * d);
    return {b.vx, b.vy, k * b.x, k * b.y};
}

template <typename Real> Body<Real> plus(const Body<Real> &b, const Body<Real> &d, Real h)
{
    return {b.x + h * d.x, b.y + h * d.y, b.vx + h * d.vx, b.vy + h * d.vy};
}

template <typename Real> Body<Real> rk4Step(const Body<Real> &b, Real h)
{
    const Body<Real> k1 = derivative(b);
    const Body<Real> k2 = derivative(plus(b, k1, h / 2));
    const Body<Real> k3 = derivative(plus(b, k2, h / 2));
    const Body<Real> k4 = derivative(plus(b, k3, h));
    return {b.x + h / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x),
            b.y + h / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y),
            b.vx + h / 6 * (k1.vx + 2 * k2.vx + 2 * k3.vx + k4.vx),
            b.vy + h / 6 * (k1.vy + 2 * k2.vy + 2 * k3.vy + k4.vy)};
}

// Launched from (0, R + height) at `degrees` above the horizontal +x.
template <typename Real = double>
Body<Real> launched(double speed, double height, double degrees = 0)
{
    const Real theta = Real(degrees) * Real(M_PI) / 180;
    const bool vertical = std::abs(degrees) == 90.0;
    return {0, Real(R) + Real(height), vertical ? Real(0) : Real(speed) * std::cos(theta),
            vertical ? std::copysign(Real(speed), Real(degrees)) : Real(speed) * std::sin(theta)};
}

// Integrates to `time` in steps of at most `step`.
template <typename Real> Body<Real> integrate(Body<Real> b, double time, double step)
{
    const int steps = static_cast<int>(std::ceil(time / step));
    for (int i = 0; i < steps; ++i)
        b = rk4Step(b, Real(time) / steps);
    return b;
}

// The first moment the integrated body is at Earth's surface, found by halving the last step.
template <typename Real> Body<Real> integratedImpact(Body<Real> b, double step, double &time)
{
    time = 0.0;
    // Bounded: a body that never comes down fails the caller's check instead of hanging.
    for (int i = 0; i < 100000000; ++i) {
        const Body<Real> next = rk4Step(b, Real(step));
        if (next.radius() > R) {
            b = next;
            time += step;
            continue;
        }
        if (step < 1e-7)
            return next;
        step /= 2;
    }
    return b;
}

} // namespace curves::oracle
