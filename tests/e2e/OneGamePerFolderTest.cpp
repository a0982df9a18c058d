// One game per data folder: while a game runs, a second start on its folder says so and ends without
// touching the folder (not even the first game's save in flight); once the first game is gone, the next
// start clears what it left behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/CommandLineRun.h"

namespace mr {
namespace {

// A game playing headless over `dir` until it is killed; its trace comes through a pipe.
class RunningGame {
public:
    explicit RunningGame(const std::string& dir) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execl(MAZERALLY_BINARY, MAZERALLY_BINARY, "--headless", "--frames", "100000000", "--autopilot", "--trace",
                    "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out = fds[0];
    }
    ~RunningGame() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (out >= 0) ::close(out);
    }
    // Reads the trace until a line holding `part` arrives; false when the game ended first.
    bool WaitFor(const std::string& part) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;) {
            seen.append(buffer, size_t(n));
            if (seen.find(part) != std::string::npos) return true;
            seen.erase(0, seen.size() > part.size() ? seen.size() - part.size() : 0);   // only a split match is kept
        }
        return false;
    }

    pid_t pid = -1;

private:
    int out = -1;
    std::string seen;
};

TEST(OneGamePerFolder, ASecondStartSaysTheGameIsRunningThereAndLeavesTheFolderAlone) {
    testing::TempDir data;
    const std::string dir = data.path;
    const std::string inFlight = data / "DataTokens.json.tmp999999";
    {
        RunningGame first(dir);
        ASSERT_GT(first.pid, 0);
        ASSERT_TRUE(first.WaitFor("\"ev\":\"save\"")) << "the first game never saved";
        std::ofstream(inFlight) << "{";   // stands for the first game's save in flight

        const testing::GameRun second = testing::RunGame("--headless --frames 30 --data-dir " + dir);
        EXPECT_NE(second.exitCode, 0);
        EXPECT_NE(second.output.find("the game is already running on the data folder '" + dir + "'"),
                  std::string::npos)
            << second.output;
        EXPECT_TRUE(std::filesystem::exists(inFlight)) << "the second start removed the first game's file";
        EXPECT_EQ(::kill(first.pid, 0), 0) << "the first game still runs";
    }
    // The main scene (where the keepers start) follows the loading scene within 300 frames.
    const testing::GameRun next = testing::RunGame("--headless --autopilot --frames 600 --data-dir " + dir);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_FALSE(std::filesystem::exists(inFlight)) << "left behind by a game that is gone: cleared";
}

}  // namespace
}  // namespace mr
