#pragma once
// Runs the game binary as a player or a tool would, and gives back its exit
// code and everything it printed.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/TempDir.h"

namespace mr::testing {

// What a run of the game printed and how it ended.
struct GameRun {
    int exitCode = -1;
    std::string output;   // standard output and standard error together
};

// Runs `mazerally ARGS` through the shell, with `prefix` before it (environment, a virtual display).
inline GameRun RunGame(const std::string& args, const std::string& prefix = "") {
    std::string command = prefix + " " + MAZERALLY_BINARY + " " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The run's prefix that gives it a virtual display of its own (its server picks a free display
// number itself, so tests started together never race for one) and keeps the game's exit code.
inline std::string UnderXvfb() {
    return std::string("'") + MAZERALLY_SOURCE_DIR + "/tests/support/with-display' 2160x1080x24";
}

// The one temporary-directory helper of the test kit.
using TempDir = mr::test::TempDir;

}  // namespace mr::testing
