#pragma once
// A named tile asset: the picture drawn in a tilemap cell.
#include <memory>
#include <string>

#include "engine/draw/Image.h"
#include "engine/math/Math.h"

namespace mr {

struct Tile {
    std::string name;              // the asset's name, e.g. "road_town"
    ImagePtr sprite;               // the picture
    Color color = Color::White();  // multiplies the picture
    int flags = 0;                 // default flags of cells holding it
};

using TilePtr = std::shared_ptr<const Tile>;

}  // namespace mr
