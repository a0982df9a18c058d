/*
 * Filters the open road cells down to corridor cells on enemy rounds, shuffles them, then tries
 * them one by one. A try changes the map itself, so the cans already laid count in the later
 * spacing and validation checks.
 */
#include "SmokePlacer.h"

#include <algorithm>
#include <cstdlib>

#include "OpenRoadCells.h"
#include "levelmap/LevelMapGrid.h"
#include "levelmap/LevelMapValidator.h"

namespace mr {

bool SmokePlacer::InCorridor(int x, int y) const {
    auto road = [&](int cx, int cy) {
        return !map_.TileAt(map_.road, cx, cy).empty() && map_.TileAt(map_.walls, cx, cy).empty();
    };
    if (!road(x, y)) return false;
    const bool across = road(x - 1, y) && road(x + 1, y) && !road(x, y - 1) && !road(x, y + 1);
    const bool upDown = road(x, y - 1) && road(x, y + 1) && !road(x - 1, y) && !road(x + 1, y);
    return across || upDown;
}

bool SmokePlacer::IsWaypoint(const Vec3& cell) const {
    for (const LevelMap::Enemy& enemy : map_.enemies)
        if (std::find(enemy.waypoints.begin(), enemy.waypoints.end(), cell) != enemy.waypoints.end()) return true;
    return false;
}

// Distance is columns plus rows: cans at (2, 3) and (5, 5) are 3 + 2 = 5 apart and refused, while
// exactly 6 passes.
bool SmokePlacer::Spaced(int x, int y) const {
    for (const Vec3& can : map_.smokes)
        if (std::abs(int(can.x) - x) + std::abs(int(can.y) - y) < kSpacing) return false;
    return true;
}

bool SmokePlacer::TryCan(const Vec3& cell) {
    // The cell goes on both lists before validating, because the validator reads the map; a
    // failure must pop both, or they fall out of step.
    map_.smokes.push_back(cell);
    map_.roadBlockTiles.push_back(cell);
    if (LevelMapValidator::Validate(map_).Passed()) return true;
    map_.smokes.pop_back();
    map_.roadBlockTiles.pop_back();
    return false;
}

int SmokePlacer::Place(int count) {
    const LevelMapGrid grid(map_);
    const std::vector<bool> rounds = grid.EnemyCells(map_);
    std::vector<int> candidates;
    for (int c : OpenRoadCells::Of(map_, grid, LevelMapValidator::kSmokeStartDistance)) {
        const Vec3 at{float(grid.X(c)), float(grid.Y(c)), 0};
        if (rounds[size_t(c)] && InCorridor(grid.X(c), grid.Y(c)) && !IsWaypoint(at)) candidates.push_back(c);
    }
    std::shuffle(candidates.begin(), candidates.end(), rng_);
    int placed = 0;
    for (int c : candidates) {
        if (placed == count) break;
        // Spacing depends on the cans laid so far, so it is tested here and not while filtering.
        if (Spaced(grid.X(c), grid.Y(c)) && TryCan({float(grid.X(c)), float(grid.Y(c)), 0})) ++placed;
    }
    return placed;
}

}  // namespace mr
