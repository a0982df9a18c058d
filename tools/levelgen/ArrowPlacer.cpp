/*
 * Adds one-way arrows to random straight corridor cells of the map. Candidates are gathered once
 * from the open road cells, shuffled, then tried in turn until enough stand. An arrow stays only
 * if the whole map still validates with it, so each trial sees the arrows kept before it.
 */
#include "ArrowPlacer.h"

#include <algorithm>
#include <cstdlib>

#include "GatePlacer.h"
#include "OpenRoadCells.h"
#include "levelmap/LevelMapGrid.h"
#include "levelmap/LevelMapValidator.h"

namespace mr {

// Gives 0 for a corridor running left-right, 1 for up-down and -1 for bends, junctions, dead ends
// and non-road cells. The axis doubles as the first arrow direction along it.
int ArrowPlacer::CorridorAxis(int x, int y) const {
    auto road = [&](int cx, int cy) {
        return !map_.TileAt(map_.road, cx, cy).empty() && map_.TileAt(map_.walls, cx, cy).empty();
    };
    if (!road(x, y)) return -1;
    const bool across = road(x - 1, y) && road(x + 1, y), upDown = road(x, y - 1) && road(x, y + 1);
    const bool sidesShutAcross = !road(x, y - 1) && !road(x, y + 1), sidesShutUp = !road(x - 1, y) && !road(x + 1, y);
    if (across && sidesShutAcross) return 0;
    if (upDown && sidesShutUp) return 1;
    return -1;
}

bool ArrowPlacer::Spaced(int x, int y) const {
    for (const LevelMap::OneWay& arrow : map_.oneWays)
        if (std::abs(int(arrow.cell.x) - x) + std::abs(int(arrow.cell.y) - y) < kSpacing) return false;
    return true;
}

// Both lists grow and shrink together, so a rejected arrow leaves the map as it was.
bool ArrowPlacer::TryArrow(int x, int y, int direction) {
    const Vec3 cell{float(x), float(y), 0};
    map_.oneWays.push_back({cell, direction});
    map_.roadBlockTiles.push_back(cell);
    if (LevelMapValidator::Validate(map_).Passed()) return true;
    map_.oneWays.pop_back();
    map_.roadBlockTiles.pop_back();
    return false;
}

// May return less than the count when candidates run out.
int ArrowPlacer::Place(int count) {
    const LevelMapGrid grid(map_);
    const std::vector<bool> enemyCells = GatePlacer::EnemyCells(map_, grid);
    std::vector<int> candidates;
    for (int c : OpenRoadCells::Of(map_, grid, kStartDistance)) {
        // Neither the arrow's cell nor a cell beside it on an enemy's round: the car can always wait there.
        bool nearEnemy = enemyCells[size_t(c)];
        for (int n : grid.Neighbours(c)) nearEnemy = nearEnemy || enemyCells[size_t(n)];
        if (nearEnemy) continue;
        if (CorridorAxis(grid.X(c), grid.Y(c)) >= 0) candidates.push_back(c);
    }
    std::shuffle(candidates.begin(), candidates.end(), rng_);
    int placed = 0;
    for (int c : candidates) {
        if (placed == count) break;
        const int x = grid.X(c), y = grid.Y(c);
        // Checked here, not while gathering, because each placed arrow rules out its
        // neighbourhood.
        if (!Spaced(x, y)) continue;
        // Across: right (0) or left (2); up and down: up (1) or down (3).
        const int first = CorridorAxis(x, y) + (rng_() % 2 ? 2 : 0);
        // If the drawn direction fails, the opposite is tried: 3 (down) gives (3 + 2) % 4 = 1
        // (up).
        if (TryArrow(x, y, first) || TryArrow(x, y, (first + 2) % 4)) ++placed;
    }
    return placed;
}

}  // namespace mr
