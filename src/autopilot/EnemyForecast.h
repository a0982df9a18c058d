#pragma once
// The danger ahead: the enemy tracks and the test whether the car, at a point
// and a time from now, would touch one of them (with a safety margin).
#include <vector>

#include "autopilot/EnemyTrack.h"
#include "autopilot/GridCell.h"
#include "engine/math/Math.h"

namespace mr {

class EnemyForecast {
public:
    std::vector<EnemyTrack> enemies;   // every enemy car of the level
    float clearance = 1.0f;            // nearest allowed centre distance on both axes (box touch is 0.65)
    float horizon = 2.0f;              // seconds ahead the tracks are trusted; later points count as clear
    float sampleStep = 0.05f;          // seconds between the tests along a move
    std::vector<GridCell> shelters;    // bridge cells: a car whose nearest cell is one of them cannot be hit

    // True when the car at `car`, `seconds` from now, keeps clear of every enemy (or is up on a bridge).
    bool Clear(Vec2 car, float seconds) const;
    // True when a straight drive from `from` (at `t0`) to `to` (at `t1`) keeps clear all along.
    bool SegmentClear(Vec2 from, Vec2 to, float t0, float t1) const;
    // Replays every track over the horizon once, so the tests above read samples (call after changes).
    void Prepare();
    // The cells (rounded points) the enemies cover within the horizon, for display and tests.
    std::vector<Vec2> CoveredPoints() const;

private:
    std::vector<std::vector<Vec2>> samples;   // per enemy, its position every sampleStep from now
    // The enemy's position at `seconds`, from the samples (or its track when not prepared).
    Vec2 EnemyAt(size_t enemy, float seconds) const;
};

}  // namespace mr
