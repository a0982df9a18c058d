#pragma once
// The road cells still free during a level start, with the tile names they came with.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace mr {

struct RoadTiles {
    std::vector<Vec3> vector;        // the free road cells, as (x, y, z) of the cell
    std::vector<std::string> name;   // tile asset name of each cell added, same order when added

    // Takes entry `index` out of `vector`, and the first equal entry of `name` out of `name`.
    void RemoveAt(std::size_t index);
};

}  // namespace mr
