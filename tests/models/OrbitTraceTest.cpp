// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the built orbit-trace tool end to end, as a teacher tabulating a flight calls it.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the built program with a given command line and checks its exit code, its comment lines and
// the numbers of its table. Each test gets a ToolResult from runOrbitTrace; the flight tests then
// pass it to rows(), which drops the comment lines and parses the others with row(). Those tests
// cover three ways a table can end: impact, one full period and a distance limit. The last test
// covers refused arguments and the help text.
ToolResult runOrbitTrace(const std::string &arguments)
{
    return runTool(ORBIT_TRACE_PATH, arguments);
}

// The numbers of one table row: t, x, y, r, v.
std::vector<double> row(const std::string &line)
{
    std::istringstream in(line);
    std::vector<double> values;
    // Reading stops at the first field that is not a number, so a malformed line gives a shorter
    // row, not an error.
    for (double value; in >> value;)
        values.push_back(value);
    return values;
}

// The table's rows, without the comment lines.
std::vector<std::vector<double>> rows(const ToolResult &result)
{
    std::vector<std::vector<double>> table;
    // Searching backwards from position 0 can match only at the start, so a # further along does
    // not drop a line.
    for (const std::string &line : result.lines)
        if (line.rfind('#', 0) != 0)
            table.push_back(row(line));
    return table;
}

TEST(OrbitTrace, AFallEndsAtTheImpactPoint)
{
    const ToolResult r = runOrbitTrace("--speed 5 --height 300 --step 100");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    // ASSERT ends the test here, so the indexing below cannot run on a shorter list.
    ASSERT_GE(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].rfind("# скорость 5 км/с, высота 300 км: эллипс, e = 0.58", 0), 0u);
    EXPECT_EQ(r.lines[1], "# t (с)\tx (км)\ty (км)\tr (км)\tv (км/с)");
    EXPECT_EQ(r.lines.back(), "# тело упало на Землю");
    const auto table = rows(r);
    ASSERT_EQ(table.size(), 5u); // 0, 100, 200, 300 s and the impact
    EXPECT_EQ(table[0], (std::vector<double>{0.0, 0.0, 6671.0, 6671.0, 5.0}));
    EXPECT_EQ(table[3][0], 300.0);
    // The launch radius 6671 less the height 300 gives the ground at 6371 km.
    EXPECT_EQ(table[4][3], 6371.0);
    EXPECT_NEAR(table[4][0], 337.754, 1e-3);
}

TEST(OrbitTrace, AClosedOrbitForOnePeriod)
{
    const ToolResult r = runOrbitTrace("--speed 9.0 --step 10");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.lines.back(), "# один период обращения");
    const auto table = rows(r);
    ASSERT_GT(table.size(), 800u);
    // The last row is left out: it falls at the end of the period, which need not be a multiple of
    // the 10 s step.
    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        EXPECT_EQ(table[i][0], 10.0 * static_cast<double>(i));
    // Back at the launch point after one period, farthest half a period on.
    const std::vector<double> &last = table.back();
    EXPECT_EQ(last[1], 0.0);
    EXPECT_EQ(last[2], 6671.0);
    EXPECT_EQ(last[4], 9.0);
}

TEST(OrbitTrace, AnEscapeUntilTenEarthRadii)
{
    const ToolResult r = runOrbitTrace("--speed 13 --height 300 --step 2000");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.lines.back(), "# тело удалилось на 10 радиусов Земли");
    const auto table = rows(r);
    ASSERT_EQ(table.size(), 5u);
    // Ten times 6371 km, compared exactly, so the last row must lie on the limit and not at the
    // first step beyond it.
    EXPECT_EQ(table.back()[3], 63710.0);
}

TEST(OrbitTrace, AnAngledLaunch)
{
    // Straight up at 5 km/s from 300 km: along the vertical to the top and back to the ground.
    const ToolResult up = runOrbitTrace("--speed 5 --height 300 --angle 90 --step 100");
    EXPECT_EQ(up.exitCode, 0) << up.errors;
    ASSERT_GE(up.lines.size(), 3u);
    EXPECT_EQ(
        up.lines[0].rfind("# скорость 5 км/с, высота 300 км, угол 90°: полёт по вертикали", 0), 0u);
    EXPECT_EQ(up.lines.back(), "# тело упало на Землю");
    const auto table = rows(up);
    for (const auto &line : table)
        EXPECT_EQ(line[1], 0.0) << line[0];
    EXPECT_EQ(table.back()[3], 6371.0);
    // Tilted 30 degrees at the circular speed: e = sin 30° = 0.5, an ellipse that meets Earth.
    const ToolResult tilted = runOrbitTrace("--speed 7.729887582 --angle 30 --step 60");
    EXPECT_EQ(tilted.exitCode, 0) << tilted.errors;
    EXPECT_EQ(tilted.lines[0].rfind("# скорость 7.729887582 км/с, высота 300 км, угол 30°: эллипс, "
                                    "e = 0.50000000",
                                    0),
              0u)
        << tilted.lines[0];
    EXPECT_EQ(tilted.lines.back(), "# тело упало на Землю");
    // Plain decimals, and no "-0" for a height of zero.
    const ToolResult zero = runOrbitTrace("--speed 8 --height -0 --step 100");
    EXPECT_EQ(zero.exitCode, 0) << zero.errors;
    EXPECT_EQ(zero.lines[0].rfind("# скорость 8 км/с, высота 0 км: эллипс", 0), 0u)
        << zero.lines[0];
}

TEST(OrbitTrace, RefusesWhatItCannotTabulate)
{
    for (const char *arguments :
         {"", "--speed 20.5", "--speed -1", "--speed 9 --height 40001", "--speed 9 --step 0",
          "--speed 9 --step x", "--speed", "--speed 9 --steps 3", "--speed 10.9317 --step 1",
          "--speed 0x10", "--speed inf", "--speed 1e1", "--speed 9 --height 3e2",
          "--speed 9 --angle 91", "--speed 9 --angle -90.5", "--speed 9 --angle", "--speed .",
          "--speed 9.0.1"}) {
        const ToolResult r = runOrbitTrace(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments;
        EXPECT_EQ(r.errors.rfind("orbit-trace: ", 0), 0u) << arguments;
        EXPECT_TRUE(r.lines.empty()) << arguments;
    }
    const ToolResult help = runOrbitTrace("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.lines.at(0).rfind("Использование: orbit-trace", 0), 0u);
}

} // namespace
