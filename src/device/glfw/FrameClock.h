#pragma once
// Frame times for the window's loop: measured from the clock and limited, so
// that a stalled window never throws the car through a wall; or fixed.

namespace mr {

class FrameClock {
public:
    static constexpr float kLongestFrame = 0.1f;   // seconds

    // A measured clock (fixed <= 0) or a fixed frame time.
    explicit FrameClock(float fixed = 0) : fixedDt(fixed) {}
    // The frame time for a frame that ends at `now` (seconds on any steady clock).
    float Tick(double now) {
        if (fixedDt > 0) return fixedDt;
        double dt = started ? now - last : 1.0 / 60.0;
        started = true;
        last = now;
        if (dt < 0) dt = 0;
        return dt > kLongestFrame ? kLongestFrame : float(dt);
    }

private:
    float fixedDt;
    bool started = false;
    double last = 0;
};

}  // namespace mr
