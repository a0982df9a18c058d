#pragma once
// A small seeded random source for the art and the sounds, so every build draws the same.
#include <cstdint>

namespace mr {

class ArtRandom {
public:
    // A generator started from a seed.
    explicit ArtRandom(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    // The next 32 random bits.
    uint32_t Next() {
        state_ = state_ * 747796405u + 2891336453u;
        uint32_t w = ((state_ >> ((state_ >> 28u) + 4u)) ^ state_) * 277803737u;
        return (w >> 22u) ^ w;
    }
    // A uniform float in [0, 1).
    float Unit() { return float(Next() >> 8) * (1.f / 16777216.f); }
    // A uniform float in [a, b).
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // A uniform float in [-1, 1).
    float Signed() { return Unit() * 2 - 1; }

private:
    uint32_t state_;
};

}  // namespace mr
