// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchPresets.h"

#include "Orbit.h"

#include <cmath>

namespace curves {

namespace {

// The geostationary orbit's radius from Earth's centre, 35 786 km above the equator. The
// model's Earth is a sphere of the mean radius, so its height over that sphere is larger.
constexpr double kGeostationaryRadiusKm = 42164.0;

} // namespace

// Supplies ready-made launches, part fixed figures and part speeds computed from Earth's
// constants. perigeeSpeed applies the vis-viva equation to an ellipse given by its two heights,
// and the preset table uses it for one of its flights.
double perigeeSpeed(double perigeeHeightKm, double apogeeHeightKm)
{
    const double perigee = kEarthRadiusKm + perigeeHeightKm;
    // The semi-major axis is the mean of the two apsis radii: heights 181 and 327 give Earth's
    // radius plus 254 km.
    const double a = kEarthRadiusKm + (perigeeHeightKm + apogeeHeightKm) / 2.0;
    return std::sqrt(kEarthGmKm3PerS2 * (2.0 / perigee - 1.0 / a));
}

std::array<double, 7> newtonCannonSpeeds(double heightKm)
{
    // The speeds ascend only while the circular speed stays between 7 and 9 and the escape speed
    // between 10 and 12; both fall with height.
    return {6.0, 7.0, Orbit::circularSpeed(heightKm), 9.0, 10.0, Orbit::escapeSpeed(heightKm),
            12.0};
}

const std::array<LaunchPreset, 4> &launchPresets()
{
    // Built on the first call and shared by reference afterwards. The geostationary speed and
    // height use the same radius, so Orbit sees a circular launch up to rounding.
    static const std::array<LaunchPreset, 4> presets{{
        {"МКС", Orbit::circularSpeed(420.0), 420.0, 0.0,
         "МКС: около 420 км над Землёй, виток за 92–93 минуты, около 15,5 витка в сутки; "
         "первый модуль на орбите с 20 ноября 1998 года"},
        {"«Восток-1»", perigeeSpeed(181.0, 327.0), 181.0, 0.0,
         "«Восток-1», 12 апреля 1961 года: Юрий Гагарин, первый полёт человека в космос, один "
         "виток за 108 минут; перигей 181 км, апогей 327 км"},
        {"Геостационарный спутник", std::sqrt(kEarthGmKm3PerS2 / kGeostationaryRadiusKm),
         kGeostationaryRadiusKm - kEarthRadiusKm, 0.0,
         "Геостационарный спутник: 35 786 км над экватором, виток за звёздные сутки "
         "(23 ч 56 мин 4 с), поэтому он всё время над одной точкой экватора"},
        {"«Луна-1»", 11.2, 200.0, 0.0,
         "«Луна-1», 2 января 1959 года: первый аппарат, набравший вторую космическую скорость; "
         "4 января прошёл примерно в 6000 км от Луны и стал первой искусственной планетой"},
    }};
    return presets;
}

} // namespace curves
