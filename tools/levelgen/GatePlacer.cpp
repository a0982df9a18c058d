/*
 * Closes off part of the road behind a gate and puts the gate's flag where the car can reach it
 * while the gate is shut. Place filters corridor cells, has ClosedBy measure on a copy of the map
 * what each would cut off, keeps the best fit and asks FlagCell for a flag cell. The map is
 * written only once both cells are found, so a failure leaves it as it was.
 */
#include "GatePlacer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mr {

std::vector<bool> GatePlacer::EnemyCells(const LevelMap& map, const LevelMapGrid& grid) { return grid.EnemyCells(map); }

// Compares two searches from the start, gate shut and gate open: cells reached only by the second
// lie behind the gate. The gate's own cell is left out of the count.
int GatePlacer::ClosedBy(int cell) const {
    LevelMap gated = map_;
    gated.hasGate = true;
    gated.gate = Vec3(float(cell % map_.width), float(cell / map_.width));
    const LevelMapGrid grid(gated);
    const int start = grid.CellAt(map_.playerStartPos);
    const std::vector<int> closed = grid.Distances(start, true, false), open = grid.Distances(start, true, true);
    if (closed[size_t(grid.CellAt(map_.goal))] < 0) return -1;
    int count = 0;
    for (int c = 0; c < grid.Size(); ++c) count += c != cell && open[size_t(c)] >= 0 && closed[size_t(c)] < 0;
    return count;
}

bool GatePlacer::Place() {
    const LevelMapGrid grid(map_);
    const int start = grid.CellAt(map_.playerStartPos);
    const std::vector<bool> enemy = EnemyCells(map_, grid);
    const std::vector<int> fromStart = grid.Distances(start, false);
    std::vector<int> blocked;
    for (const Vec3& b : map_.roadBlockTiles) blocked.push_back(grid.CellAt(b));
    int road = 0;
    for (int c = 0; c < grid.Size(); ++c) road += grid.IsRoad(c);
    // Corridor cells (two road neighbours facing each other) off the enemies' loops.
    std::vector<int> candidates;
    for (int c = 0; c < grid.Size(); ++c) {
        // An unreachable cell has distance -1, so the test for fewer than 3 steps drops it too.
        if (!grid.IsRoad(c) || grid.IsWall(c) || enemy[size_t(c)] || fromStart[size_t(c)] < 3) continue;
        if (std::find(blocked.begin(), blocked.end(), c) != blocked.end()) continue;
        const int x = grid.X(c), y = grid.Y(c);
        auto free = [&](int n) { return n >= 0 && grid.IsDrivable(n, false); };
        const bool across = free(grid.Cell(x - 1, y)) && free(grid.Cell(x + 1, y)) && !free(grid.Cell(x, y - 1)) &&
                            !free(grid.Cell(x, y + 1));
        const bool upright = free(grid.Cell(x, y - 1)) && free(grid.Cell(x, y + 1)) && !free(grid.Cell(x - 1, y)) &&
                             !free(grid.Cell(x + 1, y));
        if (across || upright) candidates.push_back(c);
    }
    std::shuffle(candidates.begin(), candidates.end(), rng_);
    // With 100 road cells the aim is 18 closed and the limit 30: cuts of 10 and 25 miss by 8 and
    // 7, so 25 wins. Equal misses keep the earlier cell of the shuffled order.
    const int liked = int(float(road) * kLikedClosedShare), most = int(float(road) * kMaxClosedShare);
    int best = -1, bestMiss = road;
    for (int c : candidates) {
        const int closed = ClosedBy(c);
        if (closed < kMinClosed || closed > most) continue;
        if (std::abs(closed - liked) < bestMiss) {
            best = c;
            bestMiss = std::abs(closed - liked);
        }
    }
    if (best < 0) return false;
    const int flag = FlagCell(best);
    if (flag < 0) return false;
    map_.hasGate = true;
    map_.gate = Vec3(float(grid.X(best)), float(grid.Y(best)));
    map_.gateFlag = Vec3(float(grid.X(flag)), float(grid.Y(flag)));
    map_.roadBlockTiles.push_back(map_.gate);
    map_.roadBlockTiles.push_back(map_.gateFlag);
    return true;
}

int GatePlacer::FlagCell(int gate) {
    LevelMap gated = map_;
    gated.hasGate = true;
    gated.gate = Vec3(float(gate % map_.width), float(gate / map_.width));
    const LevelMapGrid grid(gated);
    const int start = grid.CellAt(map_.playerStartPos);
    const std::vector<int> fromStart = grid.Distances(start, false, false), fromGate = grid.Distances(gate, false, true);
    std::vector<int> blocked;
    for (const Vec3& b : map_.roadBlockTiles) blocked.push_back(grid.CellAt(b));
    std::vector<int> fits;
    for (int c = 0; c < grid.Size(); ++c) {
        // With the gate shut, cells behind it have distance -1 from the start and fail here, so
        // the flag never lands behind its own gate.
        if (fromStart[size_t(c)] < kFlagDistance || fromGate[size_t(c)] < kFlagDistance) continue;
        if (std::find(blocked.begin(), blocked.end(), c) != blocked.end()) continue;
        fits.push_back(c);
    }
    if (fits.empty()) return -1;
    return fits[size_t(rng_() % fits.size())];
}

}  // namespace mr
