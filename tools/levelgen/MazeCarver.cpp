/*
 * Carves a maze in which rooms sit at even grid coordinates and the cells between them are walls
 * that can be opened. A random depth-first walk first joins all rooms into a tree, then some dead
 * ends are opened into loops, then a few more walls are removed. The order matters, because the
 * later steps look for dead ends and walls the tree has left. Cells with two odd coordinates are
 * never opened and remain as pillars.
 */
#include "MazeCarver.h"

#include <algorithm>

namespace mr {

namespace {

// Room steps: right, left, up, down.
const int kDx[4] = {1, -1, 0, 0};
const int kDy[4] = {0, 0, 1, -1};

}  // namespace

MazeCarver::MazeCarver(int cellsX, int cellsY, std::mt19937_64& rng)
    : cellsX_(cellsX), cellsY_(cellsY), width_(2 * cellsX - 1), height_(2 * cellsY - 1),
      road_(size_t(width_) * height_, false), rng_(rng) {}

// Anything outside the grid counts as no road, which lets callers probe past the edges.
bool MazeCarver::IsRoad(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && road_[size_t(y * width_ + x)];
}

int MazeCarver::Exits(int x, int y) const {
    return IsRoad(x + 1, y) + IsRoad(x - 1, y) + IsRoad(x, y + 1) + IsRoad(x, y - 1);
}

void MazeCarver::Carve(float braid, int extraLoops) {
    CarveTree();
    Braid(braid);
    KnockOut(extraLoops);
}

void MazeCarver::CarveTree() {
    std::vector<bool> seen(size_t(cellsX_) * cellsY_, false);
    std::vector<std::pair<int, int>> stack{{int(rng_() % cellsX_), int(rng_() % cellsY_)}};
    seen[size_t(stack[0].second * cellsX_ + stack[0].first)] = true;
    Open(2 * stack[0].first, 2 * stack[0].second);
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        std::vector<int> dirs;
        for (int d = 0; d < 4; ++d) {
            int nx = x + kDx[d], ny = y + kDy[d];
            if (nx >= 0 && ny >= 0 && nx < cellsX_ && ny < cellsY_ && !seen[size_t(ny * cellsX_ + nx)]) dirs.push_back(d);
        }
        // A room with no unseen neighbour is finished; stepping back retries earlier rooms, so the
        // walk ends only when every room has been reached.
        if (dirs.empty()) {
            stack.pop_back();
            continue;
        }
        int d = dirs[rng_() % dirs.size()];
        int nx = x + kDx[d], ny = y + kDy[d];
        seen[size_t(ny * cellsX_ + nx)] = true;
        // Opens the wall, then the room behind it: from room (3, 1) going right, cells (7, 2) and
        // (8, 2).
        Open(2 * x + kDx[d], 2 * y + kDy[d]);
        Open(2 * nx, 2 * ny);
        stack.push_back({nx, ny});
    }
}

// Takes room coordinates but returns grid cells; walls on the outer edge are left out, having no
// room behind them.
std::vector<std::pair<int, int>> MazeCarver::ClosedWalls(int x, int y) const {
    std::vector<std::pair<int, int>> walls;
    for (int d = 0; d < 4; ++d) {
        int nx = x + kDx[d], ny = y + kDy[d];
        if (nx < 0 || ny < 0 || nx >= cellsX_ || ny >= cellsY_) continue;
        if (!IsRoad(2 * x + kDx[d], 2 * y + kDy[d])) walls.push_back({2 * x + kDx[d], 2 * y + kDy[d]});
    }
    return walls;
}

void MazeCarver::Braid(float share) {
    std::vector<std::pair<int, int>> deadEnds;
    for (int y = 0; y < cellsY_; ++y) {
        for (int x = 0; x < cellsX_; ++x) {
            if (Exits(2 * x, 2 * y) == 1) deadEnds.push_back({x, y});
        }
    }
    std::shuffle(deadEnds.begin(), deadEnds.end(), rng_);
    std::uniform_real_distribution<float> chance(0, 1);
    for (auto [x, y] : deadEnds) {
        // Counts exits again because an earlier opening may already have joined this dead end. The
        // share is a chance per dead end: 0 opens none.
        if (Exits(2 * x, 2 * y) != 1 || chance(rng_) >= share) continue;
        auto walls = ClosedWalls(x, y);
        if (walls.empty()) continue;
        // Joining two dead ends removes both; prefer a wall toward another dead end.
        std::shuffle(walls.begin(), walls.end(), rng_);
        auto best = walls[0];
        for (auto w : walls) {
            // The wall lies midway between two rooms, so doubling it and subtracting this room
            // gives the other: wall 7 beside room cell 6 gives 14 - 6 = 8.
            int ox = 2 * w.first - 2 * x, oy = 2 * w.second - 2 * y;
            if (Exits(ox, oy) == 1) best = w;
        }
        Open(best.first, best.second);
    }
}

void MazeCarver::KnockOut(int count) {
    std::vector<std::pair<int, int>> walls;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // An odd sum picks cells between two rooms, such as (1, 0); pillars such as (1, 1)
            // have an even sum.
            if ((x + y) % 2 == 1 && !IsRoad(x, y)) walls.push_back({x, y});
        }
    }
    std::shuffle(walls.begin(), walls.end(), rng_);
    // A count above the number of walls left opens them all.
    for (int i = 0; i < count && i < int(walls.size()); ++i) Open(walls[size_t(i)].first, walls[size_t(i)].second);
}

}  // namespace mr
