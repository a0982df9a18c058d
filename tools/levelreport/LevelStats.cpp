/*
 * Sorts trials into one tally per level, from which win rates and medians are taken. A trial with
 * a valid level raises exactly one of wins, crashes, timeOuts, fuelOuts and failures, so these
 * five add up to trials.
 */
#include "LevelStats.h"

#include <algorithm>

namespace mr {

// The list is taken by value, so sorting leaves the caller's order alone. 4, 1, 3, 2 sorts to 1,
// 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
float LevelStats::Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<LevelStats> LevelStats::FromTrials(const std::vector<TrialResult>& trials, int levelCount) {
    std::vector<LevelStats> stats(size_t(std::max(levelCount, 0)));
    for (int i = 0; i < levelCount; ++i) stats[size_t(i)].level = i;
    for (const TrialResult& t : trials) {
        if (t.level < 0 || t.level >= levelCount) continue;
        LevelStats& s = stats[size_t(t.level)];
        ++s.trials;
        // An error outweighs any runs recorded before it.
        if (!t.error.empty() || t.runs.empty()) {
            ++s.failures;
            continue;
        }
        // Later runs are ignored, so a win on a retry does not count.
        const LevelOutcome& first = t.runs.front();
        switch (first.result) {
            case StatusCurrentLevel::win:
                ++s.wins;
                s.timeLeft.push_back(first.timeLeft);
                s.fuelLeft.push_back(first.fuelLeft);
                s.fuelUsed.push_back(first.maxFuel - first.fuelLeft);
                break;
            case StatusCurrentLevel::collsionEmemy: ++s.crashes; break;
            case StatusCurrentLevel::nullTime: ++s.timeOuts; break;
            case StatusCurrentLevel::nullFuel: ++s.fuelOuts; break;
            default: ++s.failures; break;
        }
    }
    return stats;
}

}  // namespace mr
