#pragma once
// What the autopilot did over a session: every level run's outcome and the
// tokens it spent on fuel, for reports and checks.
#include <functional>
#include <vector>

#include "autopilot/ContinueUse.h"
#include "autopilot/LevelOutcome.h"

namespace mr {

struct AutopilotJournal {
    std::vector<LevelOutcome> runs;                     // every finished level run, in order
    int fuelPurchases = 0;                              // fuel bought in the garage
    int tokensSpentOnFuel = 0;                          // tokens those purchases cost
    std::vector<int> fuelBoughtBefore;                  // for each purchase, the level index played next
    int tokensPaidByWins = 0;                           // tokens the wins paid (points / 2.2, whole)
    std::vector<ContinueUse> continues;                 // every continue taken, in order
    int dryLevel = -1;                                  // first level index where fuel ran short with too few tokens (-1: never)
    std::function<void(const LevelOutcome&)> onOutcome; // called after every finished run, once its saves are written

    // Wins recorded for a level index.
    int WinsOf(int level) const;
};

}  // namespace mr
