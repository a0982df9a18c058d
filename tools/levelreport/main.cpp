// levelreport: the autopilot plays every level for several seeds, headless,
// and reports how hard each level is and how the economy of a playthrough goes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TrialRunner.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: levelreport trace LEVEL SEED      one try of a level (1-based), printing what the autopilot does\n"
                 "       levelreport playthrough SEED      the whole game from a first run, printing as it goes\n");
    return 2;
}

// Prints the outcome of every run of a result.
void PrintRuns(const mr::TrialResult& r) {
    for (const mr::LevelOutcome& o : r.runs)
        std::printf("level %2d  result %d  time %.1f  fuel %.1f  points %d  paid %d  flags %d/%d\n", o.level + 1,
                    int(o.result), o.timeLeft, o.fuelLeft, o.points, o.tokensPaid, o.flagsCollected, o.flagsPlaced);
    std::printf("finished %d frames %ld fuel bought %d (%d tokens) wins paid %d tokens at end %d dry %d\n",
                int(r.finished), r.frames, r.fuelPurchases, r.tokensSpentOnFuel, r.tokensPaidByWins, r.tokensAtEnd,
                r.dryLevel + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    mr::TrialRunner runner;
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
    return Usage();
}
