// The game killed at random moments (label "soak"): a real game process, the autopilot playing,
// winning levels and buying fuel, SIGKILLed again and again over one data directory. After every
// kill each save file is whole and holds the last state traced before the kill or the state of the
// write in flight; the next start removes the temporary file a killed write left behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "save/SaveFile.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// The save files and the number of keys the game always writes into each.
const std::map<std::string, size_t> kFiles = {
    {"DataTokens.json", 10}, {"Data.json", 5}, {"Progress.json", 1}, {"Records.json", 2}};

// What the trace of all runs told: the content of every save by file, and what the autopilot did.
struct Traced {
    std::map<std::string, std::string> last;                // file -> hash of its last traced save
    std::map<std::string, std::set<std::string>> earlier;   // file -> hashes of every traced save
    std::set<std::string> savedThisRun;                     // files saved by the current run
    int wins = 0;                                           // levels won
    int purchases = 0;                                      // the token balance falling: fuel or a continue bought
    int lastTokens = -1;                                    // the balance last traced

    // Takes one trace line.
    void Take(const std::string& line) {
        Json j;
        if (!ParseJson(line, j) || !j.is_object()) return;
        const std::string ev = j.value("ev", "");
        if (ev == "save" && j.contains("hash")) {
            const std::string file = j.value("file", ""), hash = j.value("hash", "");
            if (last.count(file)) earlier[file].insert(last[file]);
            last[file] = hash;
            savedThisRun.insert(file);
        } else if (ev == "status" && j.value("value", "") == "win") {
            ++wins;
        } else if (ev == "tokens" && j["value"].is_number_integer()) {
            const int tokens = j["value"].get<int>();
            purchases += lastTokens >= 0 && tokens < lastTokens;
            lastTokens = tokens;
        }
    }
};

// A running game whose trace comes through a pipe.
struct Game {
    pid_t pid = -1;
    int out = -1;
    std::string pending;   // an unfinished trace line

    // Starts `mazerally --headless --autopilot --trace` over `dir`, to play on until it is killed.
    Game(const std::string& dir, int seed) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
            const std::string seedText = std::to_string(seed);
            ::execl(MAZERALLY_BINARY, MAZERALLY_BINARY, "--headless", "--frames", "100000000", "--autopilot",
                    "--trace", "--data-dir", dir.c_str(), "--seed", seedText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out = fds[0];
    }

    // Feeds the trace lines that arrive within `ms` milliseconds to `traced`; false once the pipe closed.
    bool Read(Traced& traced, int ms) {
        pollfd p{out, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return true;
        char buffer[65536];
        ssize_t n = ::read(out, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, size_t(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            traced.Take(pending.substr(0, end));
        return true;
    }
};

// Temporary files of saves in `dir`.
std::set<std::string> Leftovers(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) names.insert(entry.path().filename());
    return names;
}

// Whether `text` is whole as the game writes it: one JSON object with `keys` keys and a line feed.
bool Whole(const std::string& text, size_t keys) {
    Json j;
    return !text.empty() && text.back() == '\n' && SaveFile::Parse(text, j) && j.size() == keys;
}

TEST(KillTest, AThousandKillsOfAPlayingGameLeaveEverySaveWholeAtTheStateBeforeOrAfterTheWriteInFlight) {
    const char* env = std::getenv("MAZERALLY_KILLS");
    const int kills = env ? std::atoi(env) : 1000;
    std::mt19937 rng(20261224);
    // Most runs die within a level; one in five lives long enough to win one or reach the garage.
    std::uniform_int_distribution<int> shortMs(20, 800), longMs(800, 4000), pick(0, 4);
    std::random_device random;
    const fs::path dir = fs::temp_directory_path() / ("mazerally-kill-" + std::to_string(random()));
    fs::create_directories(dir);
    Traced traced;
    int insideWrite = 0, afterRename = 0, broken = 0, notCleared = 0, setAside = 0, playthroughs = 0;
    std::set<std::string> leftBehind;
    for (int run = 0, killed = 0; killed < kills; ++run) {
        traced.savedThisRun.clear();
        Game game(dir.string() + "/", run);
        ASSERT_GT(game.pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(pick(rng) ? shortMs(rng) : longMs(rng));
        bool open = true;
        while (open && std::chrono::steady_clock::now() < deadline) open = game.Read(traced, 2);
        ::kill(game.pid, SIGKILL);
        int status = 0;
        ::waitpid(game.pid, &status, 0);
        while (game.Read(traced, 1000)) {}
        ::close(game.out);
        if (!WIFSIGNALED(status)) {
            // The autopilot won every level and the game ended: the next run starts a new game.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run << " ended with " << status;
            ++playthroughs;
            fs::remove_all(dir);
            fs::create_directories(dir);
            traced.last.clear();
            traced.earlier.clear();
            leftBehind.clear();
            continue;
        }
        ++killed;

        // A temporary file of an earlier kill is gone once this run's keeper of that file has started.
        for (const std::string& name : leftBehind)
            if (fs::exists(dir / name) && traced.savedThisRun.count(name.substr(0, name.find(".tmp")))) ++notCleared;
        const std::set<std::string> now = Leftovers(dir);
        insideWrite += !now.empty();
        leftBehind = now;
        for (const auto& [file, keys] : kFiles) {
            std::string text;
            const bool exists = Storage::ReadAll((dir / file).string(), text);
            if (!exists) {
                broken += traced.last.count(file) > 0;   // saved once, then gone
                continue;
            }
            const std::string hash = SaveFile::TextHash(text);
            if (!Whole(text, keys)) {
                ++broken;
                ADD_FAILURE() << "kill " << run << ": " << file << " is not whole: " << text.substr(0, 160);
            } else if (hash != traced.last[file]) {
                if (traced.earlier[file].count(hash)) {
                    ++broken;   // an older state: the last traced save was lost
                    ADD_FAILURE() << "kill " << run << ": " << file << " went back to an earlier state";
                } else {
                    ++afterRename;   // renamed into place, killed before its trace line
                    traced.last[file] = hash;
                }
            }
        }
        for (const auto& entry : fs::directory_iterator(dir))
            setAside += entry.path().filename().string().find(".unreadable") != std::string::npos;
    }
    std::cout << "[ figures  ] " << kills << " kills; inside a write: " << insideWrite + afterRename << " ("
              << insideWrite << " with the temporary file written, " << afterRename
              << " renamed but not yet traced); broken files: " << broken << "; files set aside: " << setAside
              << "; temporary files not removed by the next start: " << notCleared << "; whole playthroughs: "
              << playthroughs << "; levels won: " << traced.wins << "; purchases: " << traced.purchases << "\n";
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(setAside, 0);
    EXPECT_EQ(notCleared, 0);
    EXPECT_GT(traced.wins, 0) << "the autopilot never won: the kills did not meet a game that plays";
    EXPECT_GT(traced.purchases, 0) << "nothing bought: the kills did not meet the garage's saves";
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
}  // namespace mr
