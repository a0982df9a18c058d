/*
 * Measures road steps from the player's start and keeps the cells far enough away that are not
 * already listed as road-block cells.
 */
#include "OpenRoadCells.h"

#include <algorithm>

namespace mr {

std::vector<int> OpenRoadCells::Of(const LevelMap& map, const LevelMapGrid& grid, int fromStart) {
    const std::vector<int> steps = grid.Distances(grid.CellAt(map.playerStartPos), false);
    std::vector<int> cells;
    // Going up by index fixes the order before a caller shuffles it.
    for (int c = 0; c < grid.Size(); ++c) {
        const Vec3 at{float(grid.X(c)), float(grid.Y(c)), 0};
        const bool kept = std::find(map.roadBlockTiles.begin(), map.roadBlockTiles.end(), at) != map.roadBlockTiles.end();
        if (!kept && steps[size_t(c)] >= fromStart) cells.push_back(c);
    }
    return cells;
}

}  // namespace mr
