#pragma once
// What a picture's alpha says about drawing it: whether every pixel is opaque,
// and the part that shows (pixels with alpha, one texel around them for the
// filter), in picture coordinates from the top-left.
#include "engine/draw/Image.h"

namespace mr {

struct PictureCoverage {
    bool opaque = false;                      // no pixel with alpha below full
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;     // the part that shows; empty when nothing does

    // Reads the picture's alpha.
    static PictureCoverage Of(const Image& image);
    // Nothing of the picture shows.
    bool empty() const { return u1 <= u0 || v1 <= v0; }
};

}  // namespace mr
