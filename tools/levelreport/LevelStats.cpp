/*
 * Sorts trial results into counts per level and supplies the statistics the report prints from
 * them. Each counted trial lands in exactly one of wins, crashes, time-outs, fuel-outs or
 * failures, so those five add up to the trials.
 */
#include "LevelStats.h"

#include <algorithm>
#include <cmath>

namespace mr {

LevelStats::Interval LevelStats::WinInterval() const {
    // The default interval, 0 to 1, stands for knowing nothing and avoids dividing by zero.
    if (trials <= 0) return {};
    constexpr double z = 1.959964;   // the normal quantile of 97.5 %
    const double n = trials, p = double(wins) / n, z2 = z * z;
    // The centre is pulled towards one half, most strongly for few trials: 10 wins of 10 give
    // about 0.72 to 1.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {float(std::max(0.0, centre - half)), float(std::min(1.0, centre + half))};
}

// Taken by value, so sorting leaves the caller's order alone.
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
        // An error outweighs any recorded run.
        if (!t.error.empty() || t.runs.empty()) {
            ++s.failures;
            continue;
        }
        // Later runs of the same trial are ignored.
        const LevelOutcome& first = t.runs.front();
        switch (first.result) {
            case StatusCurrentLevel::win:
                ++s.wins;
                s.timeLeft.push_back(first.timeLeft);
                s.fuelLeft.push_back(first.fuelLeft);
                s.fuelUsed.push_back(first.maxFuel - first.fuelLeft);
                break;
            case StatusCurrentLevel::collisionEnemy: ++s.crashes; break;
            case StatusCurrentLevel::nullTime: ++s.timeOuts; break;
            case StatusCurrentLevel::nullFuel: ++s.fuelOuts; break;
            default: ++s.failures; break;
        }
    }
    return stats;
}

}  // namespace mr
