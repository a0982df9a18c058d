#pragma once
// Frames at the display's rate where the swap does not wait for it (a window
// without vsync, a frame that was not painted at all): how long to rest before
// the next frame starts, so that frames start at most once a display period.

namespace mr {

class FramePacer {
public:
    static constexpr double kUnknownRate = 60;   // frames a second when the display does not say

    // Frames paced to `rate` a second (0 or less: the display does not say).
    explicit FramePacer(double rate) : period(1.0 / (rate > 0 ? rate : kUnknownRate)) {}
    // At the end of a frame at `now` (seconds on a steady clock): the seconds to rest before the next frame.
    // A frame that ran long starts the next one at once, without catching up.
    double RestAfterFrame(double now) {
        double rest = started && now < nextStart ? nextStart - now : 0;
        started = true;
        nextStart = now + rest + period;
        return rest;
    }
    double framePeriod() const { return period; }

private:
    double period;
    bool started = false;
    double nextStart = 0;
};

}  // namespace mr
