/*
 * Flattens a level's layers into one flag per cell and answers where the car can go, and in how
 * many steps, by breadth-first search over them. The constructor takes what it needs from the map
 * and no method changes it later, so one grid can serve many queries. The distance methods and
 * Tree differ in the start and the step rule they hand to Search, and Tree also records parents,
 * which PathTo turns into a path. Cells travel as indices with -1 for no cell, and the flag
 * lookups index without a check, so callers must rule out -1 first.
 */
#include "levelmap/LevelMapGrid.h"

#include <cmath>

namespace mr {

LevelMapGrid::LevelMapGrid(const LevelMap& map)
    : width_(map.width), height_(map.height), road_(size_t(Size())), wall_(size_t(Size())),
      oneWay_(size_t(Size()), -1) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            road_[size_t(Cell(x, y))] = !map.TileAt(map.road, x, y).empty();
            wall_[size_t(Cell(x, y))] = !map.TileAt(map.walls, x, y).empty();
        }
    }
    block_ = CellAt(map.blockTile);
    if (map.hasGate) gate_ = CellAt(map.gate);
    for (const LevelMap::OneWay& arrow : map.oneWays) {
        const int c = CellAt(arrow.cell);
        // The mask keeps the stored way within 0 to 3, apart from the -1 that marks a cell without
        // an arrow. If two arrows share a cell, the later one wins.
        if (c >= 0) oneWay_[size_t(c)] = static_cast<signed char>(arrow.direction & 3);
    }
}

bool LevelMapGrid::ArrowsAllow(int from, int to) const {
    const int dx = X(to) - X(from), dy = Y(to) - Y(from);
    // The way opposite the step: an arrow that points so forbids it.
    const int back = dx > 0 ? 2 : dx < 0 ? 0 : dy > 0 ? 3 : 1;
    // A step right from (2, 1) to (3, 1) has dx 1 and so back 2: a left arrow on either cell
    // forbids it, while one pointing up or down does not.
    return oneWay_[size_t(from)] != back && oneWay_[size_t(to)] != back;
}

int LevelMapGrid::Cell(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? y * width_ + x : -1;
}

int LevelMapGrid::CellAt(const Vec3& p) const {
    // Points far outside (or not numbers) name no cell; rounding them would overflow.
    const float limit = float(LevelMap::kMaxSide) * 2;
    // The test is a negated "less than" because NaN fails every comparison; written with >= it
    // would let NaN through to lround.
    if (!(std::fabs(p.x) < limit && std::fabs(p.y) < limit)) return -1;
    return Cell(int(std::lround(p.x)), int(std::lround(p.y)));
}

bool LevelMapGrid::IsDrivable(int cell, bool parkingOpen, bool gateOpen) const {
    // The block cell is settled before the wall flag because it holds a wall tile itself, which
    // would keep it shut even with the parking open.
    if (cell == block_) return parkingOpen;
    if (cell == gate_ && !gateOpen) return false;
    return !wall_[size_t(cell)];
}

std::vector<int> LevelMapGrid::Neighbours(int cell) const {
    std::vector<int> out;
    int x = X(cell), y = Y(cell);
    for (int n : {Cell(x + 1, y), Cell(x - 1, y), Cell(x, y + 1), Cell(x, y - 1)}) {
        if (n >= 0) out.push_back(n);
    }
    return out;
}

template <class Step>
void LevelMapGrid::Search(int from, Step step, std::vector<int>& dist, std::vector<int>* parents) const {
    // A distance of -1 also means "not visited yet", so no separate set of seen cells is kept.
    dist.assign(size_t(Size()), -1);
    if (parents) parents->assign(size_t(Size()), -1);
    if (from < 0 || from >= Size()) return;
    std::vector<int> queue{from};
    dist[size_t(from)] = 0;
    // Cells leave the queue in order of distance, so the first visit to a cell is along a shortest
    // path. The loop goes by index since push_back may move the vector's storage.
    for (size_t head = 0; head < queue.size(); ++head) {
        int c = queue[head], x = X(c), y = Y(c);
        for (int n : {Cell(x + 1, y), Cell(x - 1, y), Cell(x, y + 1), Cell(x, y - 1)}) {
            if (n < 0 || dist[size_t(n)] >= 0 || !step(c, n)) continue;
            dist[size_t(n)] = dist[size_t(c)] + 1;
            if (parents) (*parents)[size_t(n)] = c;
            queue.push_back(n);
        }
    }
}

std::vector<int> LevelMapGrid::Distances(int from, bool parkingOpen, bool gateOpen) const {
    std::vector<int> dist;
    Search(from, [&](int c, int n) { return IsDrivable(n, parkingOpen, gateOpen) && ArrowsAllow(c, n); }, dist,
           nullptr);
    return dist;
}

// Only the cells found are tested for being drivable, so `to` itself counts 0 steps even when it
// is closed.
std::vector<int> LevelMapGrid::DistancesTo(int to, bool parkingOpen, bool gateOpen) const {
    std::vector<int> dist;
    // Searched backwards: from `to` to every cell that can step onto the cell found before it.
    Search(to, [&](int c, int n) { return IsDrivable(n, parkingOpen, gateOpen) && ArrowsAllow(n, c); }, dist,
           nullptr);
    return dist;
}

std::vector<int> LevelMapGrid::RoadDistances(int from) const {
    std::vector<int> dist;
    Search(from, [&](int, int n) { return IsRoad(n); }, dist, nullptr);
    return dist;
}

void LevelMapGrid::Tree(int from, bool parkingOpen, std::vector<int>& dist, std::vector<int>& parents,
                        bool gateOpen) const {
    Search(from, [&](int c, int n) { return IsDrivable(n, parkingOpen, gateOpen) && ArrowsAllow(c, n); }, dist,
           &parents);
}

// Both the root and an unreached cell have parent -1, so an unreached `to` yields a path of just
// itself; check its distance first.
std::vector<int> LevelMapGrid::PathTo(const std::vector<int>& parents, int to) {
    std::vector<int> path;
    for (int c = to; c != -1; c = parents[size_t(c)]) path.push_back(c);
    return {path.rbegin(), path.rend()};
}

std::vector<bool> LevelMapGrid::EnemyCells(const LevelMap& map) const {
    std::vector<bool> cells(size_t(Size()), false);
    for (const LevelMap::Enemy& enemy : map.enemies) {
        for (size_t k = 0; k < enemy.waypoints.size(); ++k) {
            const Vec3& a = enemy.waypoints[k];
            const Vec3& b = enemy.waypoints[(k + 1) % enemy.waypoints.size()];
            // The count suits a leg along one axis: (2, 3) to (5, 3) gives 3 steps and marks x 2,
            // 3, 4 and 5. A lone waypoint is its own successor, giving 0 steps and one cell.
            const int steps = int(std::lround(std::fabs(b.x - a.x) + std::fabs(b.y - a.y)));
            const int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0, dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
            for (int s = 0; s <= steps; ++s) {
                const int c = Cell(int(a.x) + dx * s, int(a.y) + dy * s);
                if (c >= 0) cells[size_t(c)] = true;
            }
        }
    }
    return cells;
}

}  // namespace mr
