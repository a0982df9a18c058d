#pragma once
// The game's one random generator, seedable so that a run can be repeated.
#include <cstdint>

namespace mr {

class Random {
public:
    // Restarts the sequence from `seed`.
    static void Seed(uint64_t seed);
    // Back to the sequence of a fresh start.
    static void Reset() { state = kFreshState; }
    // Uniform whole number in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform number in [a, b].
    static float Range(float a, float b);
    // Uniform number in [0, 1).
    static double Value();

private:
    static uint64_t Next();
    static constexpr uint64_t kFreshState = 0x9E3779B97F4A7C15ull;
    static inline uint64_t state = kFreshState;
};

}  // namespace mr
