#pragma once
// A quad and the part of a picture it shows: corners counter-clockwise from
// the bottom-left, picture coordinates (u0, v0) at the top-left corner and
// (u1, v1) at the bottom-right. Trimmed to where the picture has alpha, it
// paints the same pixels over fewer of them.
#include <array>

#include "device/gl/PictureCoverage.h"
#include "engine/math/Math.h"

namespace mr {

struct PictureQuad {
    std::array<Vec2, 4> corners{};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;

    // Shrinks the quad to the part of the picture that shows; false when none of it does. Quads that are not
    // parallelograms, or that show no width or no height of the picture, stay whole.
    bool Trim(const PictureCoverage& coverage);
};

}  // namespace mr
