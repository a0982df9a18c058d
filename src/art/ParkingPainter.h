#pragma once
// The goal: the painted parking bay and the boom barrier that closes it.
#include "engine/draw/Image.h"

namespace mr {

class ParkingPainter {
public:
    // Painted bay lines and a large "P" on a transparent tile.
    static ImagePtr Parking();
    // A red-white striped boom lying across the tile, its post on the left.
    static ImagePtr Barrier();
};

}  // namespace mr
