#pragma once
// The gate that closes part of a maze, and the blue flag with a key that opens it.
#include "engine/draw/Image.h"

namespace mr {

class GatePainter {
public:
    // A steel gate filling the tile: two posts and blue-grey bars between them, seen from above.
    static ImagePtr Gate();
    // The gate's flag: a blue flag on a pole with a golden key on its cloth.
    static ImagePtr Flag();
};

}  // namespace mr
