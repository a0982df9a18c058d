#pragma once
// The time from a decision to the thumb's move: a person who has decided to
// turn or stop moves the thumb a reaction later, and now and then a turn
// comes later still (a slip: the car runs on past the junction). Without a
// delay the thumb follows every decision at once.
#include <random>

#include "autopilot/GridCell.h"

namespace mr {

class ThumbDelay {
public:
    float seconds = 0;        // from a decision to the thumb's move
    float jitter = 0;         // plus or minus this, drawn for every move
    float slipChance = 0;     // the share of turns that come late
    float slipSeconds = 0;    // how much later such a turn comes

    // Repeatable draws from `seed`; nothing decided yet.
    void Reset(unsigned long long seed);
    // The step the thumb holds this frame, given the step decided now; `dt` the frame's seconds.
    GridCell Follow(GridCell decided, float dt);
    // Late turns so far (since Reset).
    int slips() const { return slipCount; }

private:
    GridCell held;            // what the thumb holds
    GridCell pending;         // what it is moving to
    bool waiting = false;     // a move is on its way
    float dueIn = 0;          // seconds until it lands
    int slipCount = 0;        // late turns
    std::mt19937_64 draws;    // the person's spread
};

}  // namespace mr
