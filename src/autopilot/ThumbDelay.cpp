#include "autopilot/ThumbDelay.h"

namespace mr {

void ThumbDelay::Reset(unsigned long long seed) {
    held = pending = {};
    waiting = false;
    dueIn = 0;
    slipCount = 0;
    draws.seed(seed);
}

GridCell ThumbDelay::Follow(GridCell decided, float dt) {
    if (seconds <= 0 && slipSeconds <= 0) return decided;
    if (decided == held) {
        waiting = false;   // thought better of it before the thumb moved
        return held;
    }
    if (!waiting) {
        std::uniform_real_distribution<float> spread(-jitter, jitter);
        dueIn = seconds + spread(draws);
        // A turn from one way into another is the move that comes late now and then.
        const bool turn = !(held == GridCell{}) && !(decided == GridCell{});
        if (turn && std::uniform_real_distribution<float>(0, 1)(draws) < slipChance) {
            dueIn += slipSeconds;
            ++slipCount;
        }
        waiting = true;
    }
    // A change of mind on the way keeps the move's timing: the thumb is already moving.
    pending = decided;
    dueIn -= dt;
    if (dueIn <= 0) {
        held = pending;
        waiting = false;
    }
    return held;
}

}  // namespace mr
