// levelreport: the autopilot plays every level for several seeds, headless,
// and reports how hard each level is and how the economy of a playthrough goes,
// as a Markdown table and a PNG chart.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "LevelStats.h"
#include "MarkdownReport.h"
#include "ReportChart.h"
#include "TrialRunner.h"
#include "WorkerPool.h"

namespace {

constexpr int kLevelCount = 60;   // levels the game ships
// Game seeds this far apart: the game's generator steps one counter, so seeds next to each other
// give the same draws shifted by one; far apart they never meet within a session.
constexpr unsigned long long kSeedSpacing = 1000003;

// The command line.
struct Options {
    int seeds = 10;                  // seeds per level
    unsigned long long firstSeed = 1;
    int firstLevel = 1, lastLevel = kLevelCount;   // 1-based, inclusive
    int jobs = 4;                    // worker processes
    int playthroughs = 2;            // whole games from a first run
    std::string out = ".";           // where levelreport.md and levelreport.png go
    std::string work;                // scratch data directories
    float horizon = 1.5f;            // the autopilot's look ahead of the enemy cars, seconds
};

int Usage() {
    std::fprintf(stderr,
                 "usage: levelreport [--seeds N] [--first-seed S] [--levels A-B] [--jobs J] [--playthroughs N]\n"
                 "                   [--horizon S] [--out DIR]\n"
                 "       levelreport trace LEVEL SEED      one try of a level (1-based), printing what the autopilot does\n"
                 "       levelreport playthrough SEED      the whole game from a first run, printing as it goes\n");
    return 2;
}

// Reads a whole number; false when it is not one.
bool Number(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && end != text && *end == 0;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        long long n = 0;
        if (flag == "--seeds" && Number(value, n) && n > 0) o.seeds = int(n);
        else if (flag == "--first-seed" && Number(value, n) && n >= 0) o.firstSeed = (unsigned long long)n;
        else if (flag == "--jobs" && Number(value, n) && n > 0) o.jobs = int(n);
        else if (flag == "--playthroughs" && Number(value, n) && n >= 0) o.playthroughs = int(n);
        else if (flag == "--out") o.out = value;
        else if (flag == "--work") o.work = value;
        else if (flag == "--horizon") {
            char* end = nullptr;
            o.horizon = std::strtof(value, &end);
            if (!end || *end || !(o.horizon > 0 && o.horizon <= 10)) return false;
        }
        else if (flag == "--levels") {
            int a = 0, b = 0;
            char dash = 0, extra = 0;
            const int got = std::sscanf(value, "%d%c%d%c", &a, &dash, &b, &extra);
            if (got == 1) b = a;
            else if (got != 3 || dash != '-') return false;
            if (a < 1 || b > kLevelCount || a > b) return false;
            o.firstLevel = a;
            o.lastLevel = b;
        } else {
            return false;
        }
    }
    return true;
}

// Prints the outcome of every run of a result.
void PrintRuns(const mr::TrialResult& r) {
    for (const mr::LevelOutcome& o : r.runs)
        std::printf("level %2d  result %d  time %.1f  fuel %.1f -> %.1f  points %d  paid %d  flags %d/%d\n", o.level + 1,
                    int(o.result), o.timeLeft, o.fuelAtStart, o.fuelLeft, o.points, o.tokensPaid, o.flagsCollected,
                    o.flagsPlaced);
    std::printf("finished %d frames %ld fuel bought %d (%d tokens) wins paid %d tokens at end %d dry %d\n",
                int(r.finished), r.frames, r.fuelPurchases, r.tokensSpentOnFuel, r.tokensPaidByWins, r.tokensAtEnd,
                r.dryLevel + 1);
}

int Report(const Options& o) {
    mr::TrialRunner runner;
    runner.horizon = o.horizon;
    runner.workDir = o.work.empty() ? (std::filesystem::temp_directory_path() / ("levelreport-" + std::to_string(getpid()))).string()
                                    : o.work;
    std::error_code made;
    std::filesystem::create_directories(o.out, made);
    if (made || !std::filesystem::is_directory(o.out)) {
        std::fprintf(stderr, "levelreport: cannot use the directory '%s'\n", o.out.c_str());
        return 1;
    }
    std::filesystem::create_directories(runner.workDir, made);
    std::vector<std::function<mr::TrialResult()>> jobs;
    // The long playthroughs first, so they run beside the short trials.
    for (int p = 0; p < o.playthroughs; ++p) {
        const unsigned long long seed = o.firstSeed + (unsigned long long)p * kSeedSpacing;
        jobs.push_back([runner, seed] { return runner.Playthrough(seed); });
    }
    // Level 1 from a first run, hints on, for each seed (when level 1 is reported).
    const int firstRuns = o.firstLevel == 1 ? o.seeds : 0;
    for (int s = 0; s < firstRuns; ++s) {
        const unsigned long long seed = o.firstSeed + (unsigned long long)s * kSeedSpacing;
        jobs.push_back([runner, seed] { return runner.FirstRunLevelOne(seed); });
    }
    for (int level = o.firstLevel - 1; level < o.lastLevel; ++level)
        for (int s = 0; s < o.seeds; ++s) {
            const unsigned long long seed = o.firstSeed + (unsigned long long)s * kSeedSpacing;
            jobs.push_back([runner, level, seed] { return runner.Level(level, seed); });
        }
    mr::WorkerPool pool;
    pool.workers = o.jobs;
    pool.workDir = runner.workDir;
    std::fprintf(stderr, "levelreport: %zu runs on %d workers\n", jobs.size(), o.jobs);
    std::vector<mr::TrialResult> results = pool.Run(jobs);

    std::vector<mr::TrialResult> playthroughs(results.begin(), results.begin() + o.playthroughs);
    std::vector<mr::TrialResult> fromFirstRun(results.begin() + o.playthroughs,
                                              results.begin() + o.playthroughs + firstRuns);
    std::vector<mr::TrialResult> trials(results.begin() + o.playthroughs + firstRuns, results.end());
    for (mr::TrialResult& p : playthroughs) p.level = -1;
    std::vector<mr::LevelStats> levels = mr::LevelStats::FromTrials(trials, o.lastLevel);
    levels.erase(levels.begin(), levels.begin() + (o.firstLevel - 1));

    mr::MarkdownReport report;
    if (firstRuns > 0) report.firstRuns = mr::LevelStats::FromTrials(fromFirstRun, 1);
    std::ostringstream setup;
    setup << "The autopilot, headless at 60 frames a second, " << o.seeds << " seeds for every level (game seeds "
          << o.firstSeed << " + k x " << kSeedSpacing << "): each trial starts the level from the level selection "
          << "with the levels before it complete, five lives and a full tank (150 s); the autopilot looks " << o.horizon << " s ahead of the enemy cars.";
    report.setup = setup.str();
    std::ostringstream text;
    report.Write(text, levels, playthroughs);
    std::cout << text.str();
    const std::string markdown = o.out + "/levelreport.md", chart = o.out + "/levelreport.png";
    std::ofstream(markdown) << text.str();
    const bool drawn = mr::ReportChart().Write(chart, levels);
    std::fprintf(stderr, "levelreport: wrote %s%s\n", markdown.c_str(), drawn ? (" and " + chart).c_str() : "");
    std::error_code ignored;
    if (o.work.empty()) std::filesystem::remove_all(runner.workDir, ignored);
    return drawn ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    mr::TrialRunner runner;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "trace" && argc == 4) {
        runner.verbose = true;
        PrintRuns(runner.Level(std::atoi(argv[2]) - 1, std::strtoull(argv[3], nullptr, 10)));
        return 0;
    }
    if (command == "playthrough" && argc == 3) {
        runner.verbose = true;
        PrintRuns(runner.Playthrough(std::strtoull(argv[2], nullptr, 10)));
        return 0;
    }
    Options options;
    if (!Parse(argc, argv, options)) return Usage();
    return Report(options);
}
