/*
 * Turns straight road cells that enemies drive over into bridges, picked at random. Place gathers
 * and shuffles the candidates once, then tries them in turn until enough are laid. Each success
 * stays in the shared map, so later cells are spaced and validated against the bridges already
 * kept.
 */
#include "BridgePlacer.h"

#include <algorithm>
#include <cstdlib>

#include "GatePlacer.h"
#include "OpenRoadCells.h"
#include "levelmap/LevelMapGrid.h"
#include "levelmap/LevelMapValidator.h"

namespace mr {

bool BridgePlacer::OnStraightRoad(int x, int y) const {
    auto road = [&](int cx, int cy) {
        return !map_.TileAt(map_.road, cx, cy).empty() && map_.TileAt(map_.walls, cx, cy).empty();
    };
    if (!road(x, y)) return false;
    return (road(x - 1, y) && road(x + 1, y) && !road(x, y - 1) && !road(x, y + 1)) ||
           (road(x, y - 1) && road(x, y + 1) && !road(x - 1, y) && !road(x + 1, y));
}

// Steps across and up are added: with a spacing of 6, a bridge 3 across and 2 up (5) rules the
// cell out, one 3 and 3 away (6) does not.
bool BridgePlacer::Spaced(int x, int y) const {
    for (const Vec3& bridge : map_.bridges)
        if (std::abs(int(bridge.x) - x) + std::abs(int(bridge.y) - y) < kSpacing) return false;
    return true;
}

// The validator judges a whole map, so the cell joins both lists first and comes off the end of
// both on failure.
bool BridgePlacer::TryBridge(int x, int y) {
    const Vec3 cell{float(x), float(y), 0};
    map_.bridges.push_back(cell);
    map_.roadBlockTiles.push_back(cell);
    if (LevelMapValidator::Validate(map_).Passed()) return true;
    map_.bridges.pop_back();
    map_.roadBlockTiles.pop_back();
    return false;
}

int BridgePlacer::Place(int count) {
    const LevelMapGrid grid(map_);
    const std::vector<bool> enemyCells = GatePlacer::EnemyCells(map_, grid);
    std::vector<int> candidates;
    for (int c : OpenRoadCells::Of(map_, grid, kStartDistance)) {
        // Only where an enemy drives: elsewhere a bridge shelters from nothing.
        if (enemyCells[size_t(c)] && OnStraightRoad(grid.X(c), grid.Y(c))) candidates.push_back(c);
    }
    std::shuffle(candidates.begin(), candidates.end(), rng_);
    int placed = 0;
    for (int c : candidates) {
        if (placed == count) break;
        if (Spaced(grid.X(c), grid.Y(c)) && TryBridge(grid.X(c), grid.Y(c))) ++placed;
    }
    return placed;
}

}  // namespace mr
