#pragma once
// The results of one kind of player over the report: its level trials as
// statistics, and its whole playthroughs.
#include <string>
#include <vector>

#include "LevelStats.h"
#include "TrialResult.h"

namespace mr {

struct PlayerReport {
    std::string name;                       // "expert" or "human-like"
    std::string model;                      // one paragraph: how this player is modelled
    std::vector<LevelStats> levels;         // one entry per level of the report
    std::vector<LevelStats> firstRuns;      // level 1 tried from a first run, hints on (empty: not tried)
    std::vector<TrialResult> playthroughs;  // whole games from a first run
};

}  // namespace mr
