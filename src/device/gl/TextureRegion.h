#pragma once
// Where a picture lies in a texture (its own, or a page of the atlas), and
// what its alpha says about drawing it.
#include <GLES2/gl2.h>

#include "device/gl/PictureCoverage.h"

namespace mr {

struct TextureRegion {
    GLuint texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;   // the picture's top-left and bottom-right corners in the texture
    PictureCoverage coverage;                // opaque or not, and the part that shows

    // A picture coordinate (0 to 1 from the top-left) in texture coordinates.
    float U(float u) const { return u0 + u * (u1 - u0); }
    float V(float v) const { return v0 + v * (v1 - v0); }
    bool operator==(const TextureRegion& o) const {
        return texture == o.texture && u0 == o.u0 && v0 == o.v0 && u1 == o.u1 && v1 == o.v1;
    }
};

}  // namespace mr
