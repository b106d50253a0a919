// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the built motion-trace tool end to end, as outside checks call it.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Result = ToolResult;

// Runs the motion-trace program with a string of steps and compares its exit code, output lines
// and error text. A step is a name with optional numbers after colons, and the steps of one run
// share their models, so later steps see what earlier ones left. Opening prints a start line with
// the position; a tick prints a move line with the old and new positions, or none if nothing
// moved. Bad input must give exit code 2, an error text and no output lines.
Result runTrace(const std::string &steps)
{
    return runTool(MOTION_TRACE_PATH, steps);
}

TEST(MotionTrace, DemonstrationParabolaToItsEnd)
{
    // Law 3 for 136 ticks: one start line, 135 moves and a final none make 137 lines.
    const Result r = runTrace("demo-open demo-tick:3:136");
    EXPECT_EQ(r.exitCode, 0);
    // Stops the test if lines are missing, since the checks below index up to 136.
    ASSERT_EQ(r.lines.size(), 137u);
    EXPECT_EQ(r.lines[0], "start 348 36");
    EXPECT_EQ(r.lines[1], "move 348 36 1 520 3");
    EXPECT_EQ(r.lines[2], "move 1 520 22 519 3");
    // With position 0, rfind can match only at the beginning, which makes it a prefix test.
    for (std::size_t i = 1; i <= 135; ++i)
        EXPECT_EQ(r.lines[i].rfind("move ", 0), 0u) << i;
    EXPECT_EQ(r.lines[135], "move 560 -26240 560 36248 3");
    EXPECT_EQ(r.lines[136], "none");
    EXPECT_EQ(r.errors, "");
}

TEST(MotionTrace, StepsShareOneProcessAcrossOpenings)
{
    // exp-launch prints a move of its own, while exp-speed and trans-slider print nothing; that is
    // how these steps make 11 lines.
    const Result r =
        runTrace("exp-open exp-speed:2 exp-launch exp-tick exp-open exp-tick exp-launch "
                 "trans-open trans-tick:2 trans-slider:297 trans-tick trans-open");
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> expected{
        "start 0 0",
        "move 437 243 247 595 2",
        "move 247 595 245 594 2",
        "start 245 594", // position and speed kept by the reopened window...
        "none",          // ...which is paused until its launch
        "move 437 243 247 595 2",
        "start 0 0",
        "move 0 0 590 280",
        "move 590 280 589 280",
        "move 589 280 30484 565",
        "start 30484 565",
    };
    EXPECT_EQ(r.lines, expected);
}

class MotionTraceRejects : public ::testing::TestWithParam<const char *> {};

// Rows such as "demo-open fly" begin with a valid step and must still print no start line, so the
// whole string has to be checked before the first step runs.
TEST_P(MotionTraceRejects, BadStepExitsWith2BeforeAnyOutput)
{
    const Result r = runTrace(GetParam());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_NE(r.errors, "");
}

// Covers an empty string, an unknown step, missing, surplus and non-numeric arguments, counts
// below 1 and a number too large for 32 bits.
INSTANTIATE_TEST_SUITE_P(Steps, MotionTraceRejects,
                         ::testing::Values("", "demo-open fly", "demo-open demo-tick",
                                           "demo-open demo-tick:x", "demo-open demo-tick:3:0",
                                           "demo-tick:3:-1", "demo-open:1",
                                           "exp-tick:", "exp-speed:1:2", "exp-speed:one",
                                           "trans-slider:", "trans-slider:99999999999",
                                           "demo-open exp-launch:1"));

} // namespace
