#pragma once
// The smoke can lying on the road and the cloud it leaves behind the car.
#include "engine/draw/Image.h"

namespace mr {

class SmokePainter {
public:
    // A squat grey canister with a red cap and a white puff on its label, filling most of a tile.
    static ImagePtr Can();
    // A soft grey-white cloud of overlapping puffs filling a tile (drawn larger, over the road and the enemies).
    static ImagePtr Cloud();
};

}  // namespace mr
