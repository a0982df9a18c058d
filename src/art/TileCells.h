#pragma once
// Cell (Voronoi) pattern that repeats every tile: rock plates and ice floes.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace mr {

class TileCells {
public:
    // Where a point falls: its cell's id and how far it is from the nearest cell border.
    struct Hit {
        int id = 0;         // index of the nearest cell
        float border = 0;   // distance to the border with the next nearest cell, pixels
    };

    // `cells` x `cells` jittered seed points over a tile of `size` pixels.
    TileCells(float size, int cells, uint32_t seed);
    // The cell at a pixel point, wrapping at the tile's edges.
    Hit At(Vec2 p) const;

private:
    float size_, step_;
    int cells_;
    std::vector<Vec2> points_;
};

}  // namespace mr
