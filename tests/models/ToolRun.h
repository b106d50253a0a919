// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What a command-line tool of the build printed and returned.
struct ToolResult {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string errors;
};

// Runs the tool with the arguments, a shell command line's words (plain words, unquoted).
ToolResult runTool(const std::string &tool, const std::string &arguments);
