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

#include "CarAffordability.h"
#include "LevelStats.h"
#include "MarkdownReport.h"
#include "ReportChart.h"
#include "TrialRunner.h"
#include "WorkerPool.h"
#include "scenes/ContentFolder.h"
#include "scenes/GameContent.h"

namespace {

// Both the default end of the range and the upper limit that Parse puts on --levels, so a level
// beyond it cannot be asked for.
constexpr int kLevelCount = 60;   // levels the game ships
// Game seeds this far apart: the game's generator steps one counter, so seeds next to each other
// give the same draws shifted by one; far apart they never meet within a session.
constexpr unsigned long long kSeedSpacing = 1000003;

// The command line.
struct Options {
    // Also the number of first-run trials of level 1, when that level is in the range.
    int seeds = 10;                  // seeds per level
    unsigned long long firstSeed = 1;
    // The rest of the program counts levels from 0; AddJobs and main subtract the 1.
    int firstLevel = 1, lastLevel = kLevelCount;   // 1-based, inclusive
    int jobs = 4;                    // worker processes
    // Counted per player; 0 is accepted and leaves the playthroughs out.
    int playthroughs = 2;            // whole games from a first run
    std::string out = ".";           // where levelreport.md and levelreport.png go
    // Empty means a directory of this process's own under the system's temp directory, removed at
    // the end; a directory given with --work is kept.
    std::string work;                // scratch data directories
    float horizon = 1.5f;            // the autopilot's look ahead of the enemy cars, seconds
    // Parse refuses a list that leaves both players off, so a report has at least one.
    bool expert = true;              // play the expert autopilot
    bool human = true;               // and the human-like player
};

// How each player is modelled, for the report.
constexpr const char* kExpertModel =
    "Sees the whole maze and every item from the first frame, knows each enemy car's waypoint loop and "
    "forecasts it exactly 1.5 s ahead, plans every grid step in space and time around the enemies, and "
    "holds the joystick exactly along the wanted axis. It measures what the levels allow, not what a "
    "person manages.";
// Text for the report only. The figures in it steer nothing here, so a change to how the player
// behaves has to be written in by hand as well.
constexpr const char* kHumanModel =
    "Sees what the camera shows (15 units across) and, with the radar on (the default), the radar's roads, "
    "flags, open parking and enemy dots (a look every second, a dot telling its cell, two looks its way); "
    "remembers the road and the items once seen, and explores the unseen road when the radar is off and no "
    "flag or parking it knows of is left. It takes in an enemy car 0.25 s late (plus or minus 0.08 s at every "
    "look), judges its speed by eye (off by up to 25 %, drawn per sighting), expects it to drive on along its "
    "road (round bends, back from dead ends, and every way where the road forks, up to four ways) and trusts "
    "that guess for 1 s; out of view it remembers the car for 2.5 s on average (each memory its own "
    "span), then forgets it. An enemy's round is known only after it was watched on screen for 2 s in earlier "
    "tries of the level. Its thumb moves 0.15 s (plus or minus 0.05 s) after a decision, one turn in 25 comes "
    "0.35 s later still (a late turn), and it lands near the wanted way on the joystick (about 12 degrees of "
    "spread, a fifth to two fifths of the stick's width out), through the same pointer events as a finger.";

// Returns the exit status for a bad command line, so main can return the call itself; 2 sets it
// apart from the 1 that Report gives when its output fails.
int Usage() {
    std::fprintf(stderr,
                 "usage: levelreport [--seeds N] [--first-seed S] [--levels A-B] [--jobs J] [--playthroughs N]\n"
                 "                   [--horizon S] [--players expert,human] [--out DIR]\n"
                 "       levelreport trace LEVEL SEED [human]   one try of a level (1-based), printing what the autopilot does\n"
                 "       levelreport playthrough SEED [human]   the whole game from a first run, printing as it goes\n");
    return 2;
}

// Reads a whole number; false when it is not one.
bool Number(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    // Text without digits leaves end at its start, and trailing characters leave it short of the
    // terminating zero: "12" passes, "" and "12x" do not.
    return end && end != text && *end == 0;
}

// Reads the arguments as pairs of flag and value. A flag given twice keeps its last value. On
// false, o may already be partly changed, so the caller must not go on with it.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Every flag takes a value, so a lone last argument such as --help ends in the usage text.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        long long n = 0;
        // The number test is part of each condition: a known flag with a bad value, such as
        // --seeds 0, matches no branch and falls to the final else, which refuses it.
        if (flag == "--seeds" && Number(value, n) && n > 0) o.seeds = int(n);
        else if (flag == "--first-seed" && Number(value, n) && n >= 0) o.firstSeed = (unsigned long long)n;
        else if (flag == "--jobs" && Number(value, n) && n > 0) o.jobs = int(n);
        else if (flag == "--playthroughs" && Number(value, n) && n >= 0) o.playthroughs = int(n);
        else if (flag == "--out") o.out = value;
        else if (flag == "--work") o.work = value;
        else if (flag == "--players") {
            // Commas around the list let a name match only as a whole: "human" becomes ",human,"
            // and is found, "humans" is not. Both switches are set from the list, so naming one
            // player turns the other off.
            const std::string list = std::string(",") + value + ",";
            o.expert = list.find(",expert,") != std::string::npos;
            o.human = list.find(",human,") != std::string::npos;
            if (!o.expert && !o.human) return false;
        }
        else if (flag == "--horizon") {
            char* end = nullptr;
            o.horizon = std::strtof(value, &end);
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // too. An empty value reads as 0 and fails the same test.
            if (!end || *end || !(o.horizon > 0 && o.horizon <= 10)) return false;
        }
        else if (flag == "--levels") {
            int a = 0, b = 0;
            char dash = 0, extra = 0;
            // The count of fields read tells the forms apart: "7" gives 1 and means level 7 alone,
            // "3-8" gives 3, "3-" gives 2 and is refused. The last field exists only to catch
            // trailing text: "3-8x" gives 4.
            const int got = std::sscanf(value, "%d%c%d%c", &a, &dash, &b, &extra);
            if (got == 1) b = a;
            else if (got != 3 || dash != '-') return false;
            // With a no greater than b, checking the low end of a and the high end of b bounds
            // both.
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
    // The level in dryLevel counts from 0, so it is printed one higher, like the levels above.
    std::printf("finished %d frames %ld fuel bought %d (%d tokens) wins paid %d tokens at end %d dry %d\n",
                int(r.finished), r.frames, r.fuelPurchases, r.tokensSpentOnFuel, r.tokensPaidByWins, r.tokensAtEnd,
                r.dryLevel + 1);
}

// Level 1 from a first run, hints on, for each seed (when level 1 is reported).
int FirstRunTrials(const Options& o) { return o.firstLevel == 1 ? o.seeds : 0; }

// The jobs of one player: its playthroughs first (long, they run beside the short trials), then level 1
// from a first run, then its trials.
void AddJobs(const Options& o, const mr::TrialRunner& runner, std::vector<std::function<mr::TrialResult()>>& jobs) {
    for (int p = 0; p < o.playthroughs; ++p) {
        // With a first seed of 1 the seeds are 1, 1000004, 2000007 and so on. The loops below use
        // the same series, so every level and both players meet the same seeds.
        const unsigned long long seed = o.firstSeed + (unsigned long long)p * kSeedSpacing;
        // The runner is captured by copy, so each job carries its own settings and does not depend
        // on the caller's object still being there.
        jobs.push_back([runner, seed] { return runner.Playthrough(seed); });
    }
    for (int s = 0; s < FirstRunTrials(o); ++s) {
        const unsigned long long seed = o.firstSeed + (unsigned long long)s * kSeedSpacing;
        jobs.push_back([runner, seed] { return runner.FirstRunLevelOne(seed); });
    }
    // Levels 3-5 become 2, 3 and 4 here. TakeResults cuts the results up by position, so a change
    // to the order or number of these jobs must be made there too.
    for (int level = o.firstLevel - 1; level < o.lastLevel; ++level)
        for (int s = 0; s < o.seeds; ++s) {
            const unsigned long long seed = o.firstSeed + (unsigned long long)s * kSeedSpacing;
            jobs.push_back([runner, level, seed] { return runner.Level(level, seed); });
        }
}

// One player's share of the results, from `at` on (in the order of AddJobs).
mr::PlayerReport TakeResults(const Options& o, const std::vector<mr::TrialResult>& results, size_t& at) {
    mr::PlayerReport report;
    // Levels 3-5 with 10 seeds make 3 x 10 = 30 trials.
    const size_t trials = size_t(o.lastLevel - o.firstLevel + 1) * size_t(o.seeds);
    report.playthroughs.assign(results.begin() + long(at), results.begin() + long(at) + o.playthroughs);
    // A playthrough covers many levels, so it is marked as belonging to none.
    for (mr::TrialResult& p : report.playthroughs) p.level = -1;
    at += size_t(o.playthroughs);
    const size_t firstRuns = size_t(FirstRunTrials(o));
    if (firstRuns > 0) {
        std::vector<mr::TrialResult> fromFirstRun(results.begin() + long(at), results.begin() + long(at + firstRuns));
        // All of these trials are of level 1, so statistics for one level are enough.
        report.firstRuns = mr::LevelStats::FromTrials(fromFirstRun, 1);
    }
    at += firstRuns;
    std::vector<mr::TrialResult> own(results.begin() + long(at), results.begin() + long(at + trials));
    at += trials;
    report.levels = mr::LevelStats::FromTrials(own, o.lastLevel);
    // The statistics start at level 1 whatever the range. For levels 3-5 the first two entries,
    // which had no trials, are dropped and three stay.
    report.levels.erase(report.levels.begin(), report.levels.begin() + (o.firstLevel - 1));
    return report;
}

int Report(const Options& o) {
    mr::TrialRunner runner;
    runner.horizon = o.horizon;
    // The process id in the name keeps two reports running at once out of each other's scratch
    // files.
    runner.workDir = o.work.empty() ? (std::filesystem::temp_directory_path() / ("levelreport-" + std::to_string(getpid()))).string()
                                    : o.work;
    std::error_code made;
    std::filesystem::create_directories(o.out, made);
    // Checked before the trials start, so that an unusable output directory is found at once and
    // not after all the runs.
    if (made || !std::filesystem::is_directory(o.out)) {
        std::fprintf(stderr, "levelreport: cannot use the directory '%s'\n", o.out.c_str());
        return 1;
    }
    std::filesystem::create_directories(runner.workDir, made);
    std::vector<std::function<mr::TrialResult()>> jobs;
    // Copied only after the horizon and the work directory are set, so the two players differ in
    // humanLike alone.
    mr::TrialRunner human = runner;
    human.humanLike = true;
    // Expert first, then human: the results are taken apart in this same order below. With the
    // default options each player adds 2 + 10 + 600 = 612 jobs.
    if (o.expert) AddJobs(o, runner, jobs);
    if (o.human) AddJobs(o, human, jobs);
    mr::WorkerPool pool;
    pool.workers = o.jobs;
    pool.workDir = runner.workDir;
    std::fprintf(stderr, "levelreport: %zu runs on %d workers\n", jobs.size(), o.jobs);
    const std::vector<mr::TrialResult> results = pool.Run(jobs);

    std::vector<mr::PlayerReport> players;
    // The position moves on with each TakeResults call, so the second player starts where the
    // first one's share ends.
    size_t at = 0;
    if (o.expert) {
        players.push_back(TakeResults(o, results, at));
        players.back().name = "expert";
        players.back().model = kExpertModel;
    }
    if (o.human) {
        players.push_back(TakeResults(o, results, at));
        players.back().name = "human-like";
        players.back().model = kHumanModel;
    }

    mr::MarkdownReport report;
    std::vector<std::string> faults;
    const mr::GameContent content = mr::GameContent::Load(mr::ContentFolder::Shipped().GameFile(), faults);
    report.carPrices = mr::CarAffordability::PricesFromTexts(content.carPrices);
    report.firstRunTokens = content.wallet.tokensCount;
    std::ostringstream setup;
    // The frame rate, lives and tank in this text are fixed words, not read from the runner or the
    // content; only the seeds and playthroughs follow the options.
    setup << "Each player, headless at 60 frames a second, " << o.seeds << " seeds for every level (game seeds "
          << o.firstSeed << " + k x " << kSeedSpacing << "): each trial starts the level from the level selection "
          << "with the levels before it complete, five lives and a full tank (150 s); " << o.playthroughs
          << " playthroughs per player play the whole game from a first run.";
    report.setup = setup.str();
    // Built in memory once, so standard output and the file get the same text.
    std::ostringstream text;
    report.Write(text, players);
    std::cout << text.str();
    const std::string markdown = o.out + "/levelreport.md", chart = o.out + "/levelreport.png";
    // The unnamed stream is closed at the end of the statement, so the file is written out before
    // the chart is begun.
    std::ofstream(markdown) << text.str();
    mr::ReportChart drawing;
    drawing.font = MAZERALLY_FONT;
    const bool drawn = drawing.Write(chart, players);
    std::fprintf(stderr, "levelreport: wrote %s%s\n", markdown.c_str(), drawn ? (" and " + chart).c_str() : "");
    std::error_code ignored;
    // Only the directory made up above is removed; one named by the user may hold other things.
    if (o.work.empty()) std::filesystem::remove_all(runner.workDir, ignored);
    // A chart that could not be drawn makes the exit status 1, though the Markdown has been
    // printed by then.
    return drawn ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    mr::TrialRunner runner;
    const std::string command = argc > 1 ? argv[1] : "";
    // Any other number of words falls through to Parse, which does not know "trace" as a flag, and
    // so to the usage text.
    if (command == "trace" && (argc == 4 || (argc == 5 && std::string(argv[4]) == "human"))) {
        runner.verbose = true;
        runner.humanLike = argc == 5;
        // Runs in this process without the worker pool. The level is typed counting from 1 and
        // passed on counting from 0.
        PrintRuns(runner.Level(std::atoi(argv[2]) - 1, std::strtoull(argv[3], nullptr, 10)));
        return 0;
    }
    if (command == "playthrough" && (argc == 3 || (argc == 4 && std::string(argv[3]) == "human"))) {
        runner.verbose = true;
        runner.humanLike = argc == 4;
        PrintRuns(runner.Playthrough(std::strtoull(argv[2], nullptr, 10)));
        return 0;
    }
    Options options;
    // With no arguments the loop in Parse has nothing to do, and the full report runs on the
    // defaults.
    if (!Parse(argc, argv, options)) return Usage();
    return Report(options);
}
