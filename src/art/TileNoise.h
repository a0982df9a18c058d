#pragma once
// Smooth value noise that repeats every tile, so textures built from it tile seamlessly.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace mr {

class TileNoise {
public:
    // Noise over a tile of `size` pixels with `cells` lattice cells per side, from a seed.
    TileNoise(float size, int cells, uint32_t seed);
    // The noise at a pixel point, 0 to 1, periodic in both axes with the tile size.
    float At(Vec2 p) const;
    // Several octaves (each twice as fine, half as strong) summed and scaled back to 0 to 1.
    static float Fractal(const std::vector<TileNoise>& octaves, Vec2 p);
    // A set of octaves starting from `cells` lattice cells, doubling each time.
    static std::vector<TileNoise> Octaves(float size, int cells, int count, uint32_t seed);

private:
    // The lattice value at integer cell (i, j), wrapped.
    float Lattice(int i, int j) const;

    float scale_;
    int cells_;
    std::vector<float> values_;
};

}  // namespace mr
