#pragma once
// How one level went over all its trials: wins, losses by kind, and the time
// and fuel left when it was won.
#include <vector>

#include "TrialResult.h"

namespace mr {

struct LevelStats {
    int level = 0;                 // level index
    int trials = 0;                // seeds tried
    int wins = 0;                  // won at the first try
    int crashes = 0;               // lost by touching an enemy car
    int timeOuts = 0;              // lost when the time ran out
    int fuelOuts = 0;              // lost when the tank ran empty
    int failures = 0;              // the game died or the trial never ended
    std::vector<float> timeLeft;   // seconds on the clock at each win
    std::vector<float> fuelLeft;   // seconds in the tank at each win
    std::vector<float> fuelUsed;   // seconds of fuel each win used

    // A share's 95 % confidence interval, 0 to 1.
    struct Interval {
        float low = 0, high = 1;
    };

    // Wins per trial, 0 to 1.
    float WinRate() const { return trials ? float(wins) / float(trials) : 0; }
    // The Wilson score interval of the win rate at 95 % (0 to 1 when there are no trials).
    Interval WinInterval() const;
    // The middle value (the mean of the two middle ones for an even count; 0 when empty).
    static float Median(std::vector<float> values);

    // One entry per level from level trials (playthroughs are skipped).
    static std::vector<LevelStats> FromTrials(const std::vector<TrialResult>& trials, int levelCount);
};

}  // namespace mr
