#pragma once
// One corner of a painted quad: position, texture coordinate, premultiplied colour.
#include "engine/math/Math.h"

namespace mr {

struct Vertex {
    float x = 0, y = 0;             // world units or pixels, as the pass's view maps them
    float u = 0, v = 0;             // texture coordinate, v = 0 at the picture's top row
    float r = 1, g = 1, b = 1, a = 1;   // premultiplied colour

    // A colour with straight alpha made premultiplied, times an extra alpha.
    static Color Premultiplied(Color c, float alpha = 1) {
        float a = c.a * alpha;
        return {c.r * a, c.g * a, c.b * a, a};
    }
};

}  // namespace mr
