#pragma once
// What one run of the autopilot brought back: a trial of one level, or a
// whole playthrough, as plain data that crosses from a worker process as JSON.
#include <string>
#include <vector>

#include "autopilot/ContinueUse.h"
#include "autopilot/LevelOutcome.h"
#include "engine/data/JsonFwd.h"

namespace mr {

struct TrialResult {
    int level = -1;                      // the level tried (-1: a playthrough)
    unsigned long long seed = 0;         // the game's seed
    bool finished = false;               // the autopilot got to the end (false: the frame limit stopped it)
    std::vector<LevelOutcome> runs;      // every level run, in order
    std::vector<ContinueUse> continues;  // every continue taken, in order
    int fuelPurchases = 0;               // fuel bought in the garage
    int tokensSpentOnFuel = 0;           // tokens that cost
    std::vector<int> fuelBoughtBefore;   // for each purchase, the level index played next
    int tokensPaidByWins = 0;            // tokens the wins paid
    int dryLevel = -1;                   // first level where fuel ran short with too few tokens (-1: never)
    int tokensAtEnd = 0;                 // the wallet at the end
    long frames = 0;                     // frames stepped
    std::string error;                   // what went wrong, if the worker failed

    // As JSON, and back (false on a malformed object).
    Json ToJson() const;
    static bool FromJson(const Json& j, TrialResult& out);
};

}  // namespace mr
