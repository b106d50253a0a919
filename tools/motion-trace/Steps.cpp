// SPDX-License-Identifier: GPL-3.0-or-later
#include "Steps.h"

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace motiontrace {

namespace {

// Turns textual steps into Step values, keeping their order. Each argument is split at its colons,
// its first field picks the kind, and the number of remaining fields is checked before any of them
// is read. Numbers must use up their whole field, so "12x" gives no value, nor does one beyond 64
// bits. A bad argument ends the parsing with std::invalid_argument, and no partial list is
// returned.
std::optional<std::int64_t> parseInteger(std::string_view text)
{
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Checks the form alone, whatever the length, so parseLaw can tell a huge number from text that is
// no number. A lone "-" fails.
bool isInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool fitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// Never returns, which lets callers dereference their optional right after the check.
[[noreturn]] void malformed(const std::string &arg, const std::string &why)
{
    throw std::invalid_argument("malformed step \"" + arg + "\": " + why);
}

std::int32_t parseInt32(const std::string &arg, std::string_view text, const char *what)
{
    const auto value = parseInteger(text);
    if (!value || !fitsInt32(*value))
        malformed(arg, std::string(what) + " must be a 32-bit integer");
    return static_cast<std::int32_t>(*value);
}

// A law is any integer; one beyond 32 bits can be no law 1 to 4, so it runs as law 0.
std::int32_t parseLaw(const std::string &arg, std::string_view text)
{
    if (!isInteger(text))
        malformed(arg, "LAW must be an integer");
    // Without the range check 4294967297 would narrow to 1 and run as a real law. A number too
    // long even for 64 bits has no value here and also becomes 0.
    const auto value = parseInteger(text);
    return value && fitsInt32(*value) ? static_cast<std::int32_t>(*value) : 0;
}

std::int64_t parseCount(const std::string &arg, std::string_view text)
{
    const auto value = parseInteger(text);
    if (!value || *value < 1)
        malformed(arg, "N must be a positive integer");
    return *value;
}

// Splits "name:a:b" into its fields.
std::vector<std::string_view> fields(std::string_view arg)
{
    // Holds at least one field, even for an empty argument. The views point into the argument's
    // text, which must outlive them. A trailing colon adds an empty last field, which the number
    // parsers refuse.
    std::vector<std::string_view> parts;
    for (;;) {
        const auto colon = arg.find(':');
        parts.push_back(arg.substr(0, colon));
        if (colon == std::string_view::npos)
            return parts;
        arg.remove_prefix(colon + 1);
    }
}

Step parseStep(const std::string &arg)
{
    const auto parts = fields(arg);
    const std::string_view name = parts.front();
    const std::size_t extra = parts.size() - 1;
    const auto expectExtra = [&](std::size_t least, std::size_t most, const char *form) {
        if (extra < least || extra > most)
            malformed(arg, std::string("expected ") + form);
    };
    // Field 0 is the name, so i is both the field's index and the number of extra fields needed to
    // reach it. An omitted count means 1.
    const auto countAt = [&](std::size_t i) { return extra >= i ? parseCount(arg, parts[i]) : 1; };

    if (name == "demo-open") {
        expectExtra(0, 0, "demo-open");
        return {StepKind::DemoOpen};
    }
    if (name == "demo-tick") {
        expectExtra(1, 2, "demo-tick:LAW[:N]");
        // "demo-tick:3:50" gives law 3 and count 50; "demo-tick:3" gives count 1.
        return {StepKind::DemoTick, parseLaw(arg, parts[1]), countAt(2)};
    }
    if (name == "exp-open") {
        expectExtra(0, 0, "exp-open");
        return {StepKind::ExpOpen};
    }
    if (name == "exp-speed") {
        expectExtra(1, 1, "exp-speed:INDEX");
        return {StepKind::ExpSpeed, parseInt32(arg, parts[1], "INDEX")};
    }
    if (name == "exp-launch") {
        expectExtra(0, 0, "exp-launch");
        return {StepKind::ExpLaunch};
    }
    if (name == "exp-tick") {
        expectExtra(0, 1, "exp-tick[:N]");
        // The 0 fills the place where demo-tick carries its law, so that the count lands in the
        // third member.
        return {StepKind::ExpTick, 0, countAt(1)};
    }
    if (name == "trans-open") {
        expectExtra(0, 0, "trans-open");
        return {StepKind::TransOpen};
    }
    if (name == "trans-slider") {
        expectExtra(1, 1, "trans-slider:POS");
        return {StepKind::TransSlider, parseInt32(arg, parts[1], "POS")};
    }
    if (name == "trans-tick") {
        expectExtra(0, 1, "trans-tick[:N]");
        return {StepKind::TransTick, 0, countAt(1)};
    }
    // Names match exactly, case included; an empty argument ends here too.
    throw std::invalid_argument("unknown step \"" + arg + "\"");
}

} // namespace

std::vector<Step> parseSteps(const std::vector<std::string> &args)
{
    std::vector<Step> steps;
    steps.reserve(args.size());
    for (const auto &arg : args)
        steps.push_back(parseStep(arg));
    return steps;
}

} // namespace motiontrace
