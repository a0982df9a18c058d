#pragma once
// The end of one level run as the autopilot saw it.
#include "core/StatusCurrentLevel.h"

namespace mr {

struct LevelOutcome {
    int level = 0;                                            // level index (0-based)
    StatusCurrentLevel result = StatusCurrentLevel::menu;     // win, nullTime, nullFuel or collisionEnemy
    float timeLeft = 0;                                       // seconds left on the clock
    float fuelLeft = 0;                                       // seconds left in the tank
    float fuelAtStart = 0;                                    // seconds in the tank when the run began
    float maxFuel = 0;                                        // the tank's size
    int points = 0;                                           // points of the run when it ended
    int flagsCollected = 0;                                   // flags in
    int flagsPlaced = 0;                                      // flags placed
    float seconds = 0;                                        // seconds of play the run lasted
    int tokensAfter = 0;                                      // the wallet when the run was over
    int tokensPaid = 0;                                       // tokens the win paid (0 for a loss)
    bool continued = false;                                   // the run went on after a time-out's continue
};

}  // namespace mr
