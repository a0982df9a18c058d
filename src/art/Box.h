#pragma once
// An axis-aligned rectangle in canvas pixels, by its two corners.
#include "engine/math/Math.h"

namespace mr {

// A rectangle from (x0, y0) to (x1, y1), y growing downwards.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box of a centre and half extents.
    static Box Around(Vec2 c, Vec2 half) { return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}; }
    // The box grown by `m` on every side.
    Box Grown(float m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
    // The centre point.
    Vec2 Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    // Half the width and height.
    Vec2 Half() const { return {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}; }
    // Width.
    float W() const { return x1 - x0; }
    // Height.
    float H() const { return y1 - y0; }
};

}  // namespace mr
