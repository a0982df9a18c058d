/*
 * Makes soft random shading from a grid of random values: At blends the four values around a
 * point, and Lattice wraps their indices so that the last column blends into the first. Fractal
 * averages the grids made by Octaves, with less weight for the finer ones.
 */
#include "art/TileNoise.h"

#include <cmath>

#include "art/ArtRandom.h"

namespace mr {

TileNoise::TileNoise(float size, int cells, uint32_t seed)
    : scale_(float(cells) / size), cells_(cells), values_(size_t(cells) * cells) {
    ArtRandom rng(seed);
    for (float& v : values_) v = rng.Unit();
}

float TileNoise::Lattice(int i, int j) const {
    i = ((i % cells_) + cells_) % cells_;
    j = ((j % cells_) + cells_) % cells_;
    return values_[size_t(j) * cells_ + i];
}

float TileNoise::At(Vec2 p) const {
    float fx = p.x * scale_, fy = p.y * scale_;
    // floor, unlike a plain cast, keeps tx from going negative left of the origin: -0.25 gives
    // cell -1 and tx 0.75.
    int i = int(std::floor(fx)), j = int(std::floor(fy));
    float tx = fx - i, ty = fy - j;
    tx = tx * tx * (3 - 2 * tx), ty = ty * ty * (3 - 2 * ty);
    float a = Lattice(i, j), b = Lattice(i + 1, j), c = Lattice(i, j + 1), d = Lattice(i + 1, j + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

float TileNoise::Fractal(const std::vector<TileNoise>& octaves, Vec2 p) {
    float sum = 0, weight = 0, w = 1;
    for (const TileNoise& n : octaves) {
        sum += n.At(p) * w;
        weight += w;
        w *= 0.5f;
    }
    // Four octaves weigh 1.875 in total; an empty set gives the middle value.
    return weight > 0 ? sum / weight : 0.5f;
}

std::vector<TileNoise> TileNoise::Octaves(float size, int cells, int count, uint32_t seed) {
    std::vector<TileNoise> out;
    // From 4 cells, four octaves get 4, 8, 16 and 32, each with its own seed.
    for (int k = 0; k < count; ++k) out.emplace_back(size, cells << k, seed + 977u * k);
    return out;
}

}  // namespace mr
