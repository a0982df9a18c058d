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

namespace mr::testing {

// What a run of the game printed and how it ended.
struct GameRun {
    int exitCode = -1;
    std::string output;   // standard output and standard error together
};

// Runs `mazerally ARGS` through the shell, with `prefix` before it (environment, xvfb-run).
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

// The run's prefix that gives it a virtual display (display numbers spread by process, so that
// tests started together do not race for the same one).
inline std::string UnderXvfb() {
    return "xvfb-run -a -n " + std::to_string(100 + getpid() % 800) + " -s '-screen 0 2160x1080x24'";
}

// A fresh directory for one test's files, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("mazerally-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // A file path inside the directory.
    std::string File(const std::string& name) const { return (path / name).string(); }
    // Writes a file inside the directory and returns its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name)) << text;
        return File(name);
    }
    std::string Dir() const { return path.string(); }

private:
    std::filesystem::path path;
};

}  // namespace mr::testing
