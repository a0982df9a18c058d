#pragma once
// Small colour helpers for the procedural art.
#include <algorithm>

#include "engine/math/Math.h"

namespace mr {

// Linear mix of two colours, alpha included.
inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The colour with its red, green and blue scaled by `k` (below 1 darker, above 1 lighter), clamped.
inline Color Shade(Color c, float k) {
    return {std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k), c.a};
}

// The colour with another alpha.
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// A grey of the given lightness.
inline Color Grey(float v, float a = 1) { return {v, v, v, a}; }

// Perceived lightness, 0 to 1.
inline float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace mr
