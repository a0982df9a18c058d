#include "OilPlacer.h"

#include <algorithm>
#include <utility>

#include "GatePlacer.h"
#include "levelmap/LevelMapValidator.h"

namespace mr {

bool OilPlacer::BesideJunction(const LevelMapGrid& grid, int cell) const {
    auto free = [&](int x, int y) {
        const int c = grid.Cell(x, y);
        return c >= 0 && grid.IsRoad(c) && !grid.IsWall(c);
    };
    const int x = grid.X(cell), y = grid.Y(cell);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        // Across the patch to a junction where the road also goes on straight: the slide takes the turn away.
        const int jx = x + dx, jy = y + dy;
        if (free(x - dx, y - dy) && free(jx, jy) && free(jx + dx, jy + dy) && (free(jx + dy, jy + dx) || free(jx - dy, jy - dx)))
            return true;
    }
    return false;
}

bool OilPlacer::TryOil(int x, int y) {
    const Vec3 cell{float(x), float(y), 0};
    map_.oils.push_back(cell);
    map_.roadBlockTiles.push_back(cell);
    if (LevelMapValidator::Validate(map_).Passed()) return true;
    map_.oils.pop_back();
    map_.roadBlockTiles.pop_back();
    return false;
}

int OilPlacer::Place(int count) {
    const LevelMapGrid grid(map_);
    const std::vector<bool> enemyCells = GatePlacer::EnemyCells(map_, grid);
    const std::vector<int> fromStart = grid.Distances(grid.CellAt(map_.playerStartPos), false);
    std::vector<int> candidates;
    for (int c = 0; c < grid.Size(); ++c) {
        const Vec3 at{float(grid.X(c)), float(grid.Y(c)), 0};
        const bool kept = std::find(map_.roadBlockTiles.begin(), map_.roadBlockTiles.end(), at) != map_.roadBlockTiles.end();
        if (kept || !grid.IsRoad(c) || grid.IsWall(c) || fromStart[size_t(c)] < kStartDistance) continue;
        // Neither the patch nor a cell beside it on an enemy's round: a slide never carries the car into one.
        bool nearEnemy = enemyCells[size_t(c)];
        for (int n : grid.Neighbours(c)) nearEnemy = nearEnemy || enemyCells[size_t(n)];
        if (!nearEnemy && BesideJunction(grid, c)) candidates.push_back(c);
    }
    std::shuffle(candidates.begin(), candidates.end(), rng_);
    int placed = 0;
    for (int c : candidates) {
        if (placed == count) break;
        if (TryOil(grid.X(c), grid.Y(c))) ++placed;
    }
    return placed;
}

}  // namespace mr
