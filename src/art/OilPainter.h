#pragma once
// The oil patch painted on a road cell.
#include "engine/draw/Image.h"

namespace mr {

class OilPainter {
public:
    // A dark glossy puddle with a rainbow sheen and a white glint, lying flat on the tile.
    static ImagePtr Oil();
};

}  // namespace mr
