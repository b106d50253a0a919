// SPDX-License-Identifier: GPL-3.0-or-later
// orbit-trace --speed V [--height H] [--angle A] [--step S]: the flight of the window "Запуск
// спутника" as a table, one row per step of flight time, from the same model the window flies.
#include "LaunchModel.h"
#include "Orbit.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

const char kUsage[] =
    "Использование: orbit-trace --speed V [--height H] [--angle A] [--step S]\n"
    "               orbit-trace --help\n"
    "Полёт тела, запущенного с высоты H над Землёй со скоростью V под углом A\n"
    "к горизонту, как в окне \"Запуск спутника\": одна строка на каждые S секунд полёта.\n"
    "Числа - десятичные, с точкой: 9.5, -20, 300.\n"
    "\n"
    "  --speed V   начальная скорость, км/с, от 0 до 20\n"
    "  --height H  высота запуска, км, от 0 до 40000 (по умолчанию 300)\n"
    "  --angle A   угол к горизонту, градусы, от -90 (вниз) до 90 (вверх), по умолчанию 0\n"
    "  --step S    шаг по времени, с, больше 0 (по умолчанию 10)\n"
    "\n"
    "Столбцы: t (с), x, y (км, от центра Земли; запуск из точки (0, R+H), при A = 0\n"
    "вдоль оси x),\n"
    "r (км, расстояние от центра Земли), v (км/с). Замкнутая орбита печатается за один\n"
    "период; падение - до точки удара о Землю (последняя строка); незамкнутая траектория -\n"
    "пока тело не удалится на 10 радиусов Земли.\n";

// Exit status for arguments that cannot be used, including a step that gives too many rows; a
// failed final write gives 1 instead.
constexpr int kUsageError = 2;
constexpr double kMaxRows = 1e6;

// speed has no default, so it stays empty until parse() reads one; the other fields already hold
// the values used when their option is absent.
struct Options {
    std::optional<double> speed;
    double height = curves::LaunchModel::kDefaultHeight;
    double angle = 0.0;
    double step = 10.0;
};

// Digits with an optional sign and decimal point: strtod alone would take "0x10", "inf" or
// "1e3" too.
bool decimal(const char *text)
{
    const char *c = text;
    if (*c == '+' || *c == '-')
        ++c;
    // Digits are counted so that "", "-" and "." are refused, while "5." and ".5" pass.
    int digits = 0;
    bool point = false;
    for (; *c != '\0'; ++c) {
        if (std::isdigit(static_cast<unsigned char>(*c)))
            ++digits;
        else if (*c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

// Checks the form with decimal(), converts, then checks the range. Any failure throws
// std::invalid_argument with the option and the text, which main() prints above the usage. With
// lowIncluded false the bound itself is refused, as for a step of 0.
double number(const char *option, const char *text, double low, double high, bool lowIncluded)
{
    if (!decimal(text))
        throw std::invalid_argument(std::string("недопустимое значение ") + option + " " + text);
    char *end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old value would make a good
    // number look bad.
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(value) || value > high ||
        value < low || (!lowIncluded && value == low))
        throw std::invalid_argument(std::string("недопустимое значение ") + option + " " + text);
    // "-0" passes a lower bound of 0 because -0.0 < 0.0 is false; adding 0.0 drops the sign, which
    // the header line would otherwise print.
    return value + 0.0; // -0 is 0
}

// Reads option and value pairs; when an option is repeated, the last value wins.
Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option != "--speed" && option != "--height" && option != "--angle" &&
            option != "--step")
            throw std::invalid_argument("неизвестный параметр " + option);
        if (i + 1 == argc)
            throw std::invalid_argument("после " + option + " нужно число");
        // The next argument is taken as the value whatever it starts with, so "--angle -20" works.
        const char *value = argv[++i];
        if (option == "--speed")
            options.speed = number("--speed", value, 0.0, curves::LaunchModel::kMaxSpeed, true);
        else if (option == "--height")
            options.height = number("--height", value, 0.0, curves::LaunchModel::kMaxHeight, true);
        else if (option == "--angle")
            options.angle = number("--angle", value, -curves::LaunchModel::kMaxAngle,
                                   curves::LaunchModel::kMaxAngle, true);
        else
            options.step = number("--step", value, 0.0, HUGE_VAL, false);
    }
    if (!options.speed)
        throw std::invalid_argument("не задана скорость (--speed)");
    return options;
}

const char *kindName(curves::OrbitKind kind)
{
    switch (kind) {
    case curves::OrbitKind::Circle:
        return "окружность";
    case curves::OrbitKind::Ellipse:
        return "эллипс";
    case curves::OrbitKind::Parabola:
        return "парабола";
    case curves::OrbitKind::Hyperbola:
        return "гипербола";
    case curves::OrbitKind::Fall:
        return "полёт по вертикали";
    }
    return "";
}

// Nine decimals, and more until an ellipse's eccentricity is printed neither 0 nor 1 and a
// hyperbola's not 1.
int eccentricityDecimals(const curves::Orbit &orbit)
{
    // An eccentricity of 1e-12 rounds to 0 at 9, 10 and 11 decimals, and the loop stops at 12,
    // where the scaled value is 1. If no count below 17 will do, 17 is returned. Circles and
    // parabolas keep nine.
    int decimals = 9;
    if (orbit.kind() != curves::OrbitKind::Ellipse && orbit.kind() != curves::OrbitKind::Hyperbola)
        return decimals;
    for (; decimals < 17; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(orbit.eccentricity() * scale);
        if (shown != 0.0 && shown != scale)
            break;
    }
    return decimals;
}

// A coordinate that rounds to zero is printed as 0.000, never as -0.000.
double shown(double value)
{
    // 5e-4 is half the last place of the %.3f in printRow(): -0.0004 becomes 0.0, while -0.0006
    // stays and prints as -0.001.
    return std::abs(value) < 5e-4 ? 0.0 : value;
}

void printRow(const curves::OrbitState &s)
{
    std::printf("%.3f\t%.3f\t%.3f\t%.3f\t%.6f\n", s.time, shown(s.position.x), shown(s.position.y),
                s.radius(), s.speed());
}

} // namespace

int main(int argc, char **argv)
{
    // Help is recognised only as the sole argument; next to others, parse() rejects it as unknown.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::invalid_argument &e) {
        std::fprintf(stderr, "orbit-trace: %s\n\n%s", e.what(), kUsage);
        return kUsageError;
    }
    const curves::Orbit orbit(*options.speed, options.height, options.angle);
    const auto end = curves::flightEnd(orbit);
    // Without an end the flight is taken as periodic, so period() must hold a value whenever
    // flightEnd() returns none.
    const double last = end ? *end : *orbit.period();
    // Checked before anything is printed, and it also bounds the row loop: 5400 s at a step of
    // 0.001 s would be 5.4 million rows.
    if (last / options.step > kMaxRows) {
        std::fprintf(stderr,
                     "orbit-trace: полёт длится %.0f с, это больше %.0f строк с шагом %g с; "
                     "возьмите шаг больше\n",
                     last, kMaxRows, options.step);
        return kUsageError;
    }

    std::printf("# скорость %.15g км/с, высота %.15g км", *options.speed, options.height);
    if (options.angle != 0.0)
        std::printf(", угол %.15g°", options.angle);
    std::printf(": %s, e = %.*f\n", kindName(orbit.kind()), eccentricityDecimals(orbit),
                orbit.eccentricity());
    std::printf("# t (с)\tx (км)\ty (км)\tr (км)\tv (км/с)\n");
    // Multiplying the row number avoids the rounding error that repeated adding would build up.
    // The strict comparison leaves the end to the call after the loop: with a step of 10, an end
    // at 25 gives 0, 10, 20, 25, and an end at 30 gives 0, 10, 20, 30 with no row twice.
    for (long row = 0; row * options.step < last; ++row)
        printRow(orbit.at(row * options.step));
    printRow(orbit.at(last));
    // The impact is tested first, because a set end alone does not tell a fall from a body that
    // has flown away.
    if (orbit.impactTime())
        std::printf("# тело упало на Землю\n");
    else if (end)
        std::printf("# тело удалилось на 10 радиусов Земли\n");
    else
        std::printf("# один период обращения\n");
    // Output still buffered is written here, so a full disk, for example, can show up as exit
    // status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
