// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Runs a command through the shell and collects its exit code, output lines and error text.
// runTool sends the two streams to files named after the process id, waits for the command to
// finish, reads them back with readAll and removes them.
std::string readAll(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ToolResult runTool(const std::string &tool, const std::string &arguments)
{
    // One pair of files per test process: ctest runs tests side by side.
    const std::string base = ::testing::TempDir() + "tool-run-" + std::to_string(getpid());
    const std::string out = base + ".out";
    const std::string err = base + ".err";
    const std::string command = tool + " " + arguments + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    ToolResult result;
    // Without a normal exit exitCode keeps its initial -1, which differs from every real exit
    // status, 0 to 255.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    std::istringstream text(readAll(out));
    for (std::string line; std::getline(text, line);)
        result.lines.push_back(line);
    result.errors = readAll(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}
