#pragma once
// The one-way arrow painted on a road cell.
#include "engine/draw/Image.h"

namespace mr {

class ArrowPainter {
public:
    // A yellow road-paint arrow pointing right, with a chevron behind it, filling the tile (turned in play).
    static ImagePtr OneWay();
};

}  // namespace mr
