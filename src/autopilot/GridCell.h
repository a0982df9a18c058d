#pragma once
// A cell of the level's grid by whole-numbered coordinates: cell (x, y) stands at world (x, y).
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/math/Math.h"

namespace mr {

struct GridCell {
    int x = 0;   // column, world x
    int y = 0;   // row, world y (up)

    constexpr bool operator==(const GridCell&) const = default;
    constexpr GridCell operator+(GridCell o) const { return {x + o.x, y + o.y}; }
    constexpr GridCell operator-(GridCell o) const { return {x - o.x, y - o.y}; }
    // The world point of the cell.
    constexpr Vec2 Point() const { return {float(x), float(y)}; }
    // The cell whose point is nearest to a world point (halves upward, as the tilemap rounds).
    static GridCell Nearest(Vec2 p) { return {int(std::floor(p.x + 0.5f)), int(std::floor(p.y + 0.5f))}; }
};

// Hash of a cell for unordered containers.
struct GridCellHash {
    std::size_t operator()(const GridCell& c) const { return std::hash<long long>{}((long long)c.x << 32 ^ (unsigned)c.y); }
};

}  // namespace mr
