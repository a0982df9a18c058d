/*
 * Steps one shared 64-bit state for each number drawn, so the order of calls decides what each
 * caller gets.
 */
#include "engine/platform/Random.h"

namespace mr {

void Random::Seed(uint64_t seed) { state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

// splitmix64: small, fast and the same on every target.
uint64_t Random::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays below 1.
double Random::Value() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t(Next() % span));
}

float Random::Range(float a, float b) { return a + float(Value()) * (b - a); }

}  // namespace mr
