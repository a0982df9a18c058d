#pragma once
// Chooses what the car goes for: the nearest flag not yet collected; a clock
// when the time left will not cover the rest of the tour; a jerry can when the
// fuel will not; an item right beside the way when there is time to spare;
// a smoke can beside the way, whose cloud holds an enemy behind the car; and the parking once it is open.
#include "autopilot/Errand.h"
#include "autopilot/LevelSnapshot.h"

namespace mr {

class ErrandPicker {
public:
    float slack = 1.25f;         // the tour's estimate is multiplied by this (waits for enemies)
    float reserveSeconds = 4;    // time and fuel kept in hand beyond the estimate
    int itemDetourSteps = 2;     // a car part or clock at most this many steps off the way is taken when time allows
    int fuelDetourSteps = 6;     // the same for a jerry can, worth more: fuel is carried to the next levels
    int smokeDetourSteps = 2;    // a smoke can at most this many steps off the way is driven over when time allows
    float clockGain = 5;         // seconds a clock adds

    // The errand for the car at its target point.
    Errand Pick(const LevelSnapshot& level) const;
    // Seconds the rest of the level takes: the remaining flags greedily, nearest first, then the parking.
    float TourSeconds(const LevelSnapshot& level) const;
};

}  // namespace mr
