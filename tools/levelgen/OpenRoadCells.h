#pragma once
// The road cells a placer of road elements may choose from: not yet kept free of items (parking, gate, other
// elements) and at least some road steps from the start, in the grid's order.
#include <vector>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapGrid.h"

namespace mr {

class OpenRoadCells {
public:
    // The cells of `grid` (over `map`) that are drivable from the start within no fewer than `fromStart` steps and
    // not listed as road-block cells, by index, ascending.
    static std::vector<int> Of(const LevelMap& map, const LevelMapGrid& grid, int fromStart);
};

}  // namespace mr
