#pragma once
// The six car horns a player can fit.
#include <vector>

#include "art/Signal.h"

namespace mr {

class HornSynth {
public:
    // Number of horns.
    static constexpr int kCount = 6;
    // Horn h: 0 single tone, 1 two-tone, 2 truck, 3 bike bell, 4 melody, 5 retro klaxon.
    static Signal Horn(int h);

private:
    // A buzzy horn note of chord frequencies from `at` seconds for `length` seconds,
    // each frequency starting `glide` times lower and sliding up.
    static void Blow(Signal& s, double at, double length, const std::vector<double>& freqs, float level, double glide = 1);
    // A bell strike at `at` seconds.
    static void Ding(Signal& s, double at, double freq, float level);
    // The old "a-oo-ga" klaxon.
    static void Klaxon(Signal& s);
};

}  // namespace mr
