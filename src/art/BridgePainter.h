#pragma once
// The bridge laid over a corridor: a plank deck between two railings, standing above the road.
#include "engine/draw/Image.h"

namespace mr {

class BridgePainter {
public:
    // A deck running left to right over the whole tile (turned in play for a corridor that runs up and down).
    static ImagePtr Bridge();
};

}  // namespace mr
