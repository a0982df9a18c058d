#pragma once
// How many stars a won level earns: one for the win, more for the seconds still on the clock at the parking.

namespace mr {

struct StarRule {
    float twoStarsSecondsLeft = 25;     // at least this many seconds left: two stars
    float threeStarsSecondsLeft = 45;   // at least this many seconds left: three stars

    // The stars of a win with `secondsLeft` on the clock (1 to 3).
    int StarsFor(float secondsLeft) const {
        if (secondsLeft >= threeStarsSecondsLeft) return 3;
        return secondsLeft >= twoStarsSecondsLeft ? 2 : 1;
    }
};

}  // namespace mr
