/*
 * Splits a repeating tile into irregular cells: the constructor scatters one seed point in each
 * square of a grid, and At finds the two seeds closest to a point, giving the nearest one's index
 * and the distance to the line halfway between them.
 */
#include "art/TileCells.h"

#include <cmath>

#include "art/ArtRandom.h"

namespace mr {

TileCells::TileCells(float size, int cells, uint32_t seed) : size_(size), step_(size / cells), cells_(cells) {
    ArtRandom rng(seed);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) points_.push_back({(i + rng.Range(0.15f, 0.85f)) * step_, (j + rng.Range(0.15f, 0.85f)) * step_});
}

TileCells::Hit TileCells::At(Vec2 p) const {
    int ci = int(std::floor(p.x / step_)), cj = int(std::floor(p.y / step_));
    float best = 1e9f, second = 1e9f;
    Vec2 bestPoint, secondPoint;
    int bestId = 0;
    // Two squares each way are enough: a seed beyond them is at least 2.15 steps away, while the
    // two closest lie within about 1.6.
    for (int dj = -2; dj <= 2; ++dj) {
        for (int di = -2; di <= 2; ++di) {
            int i = ci + di, j = cj + dj;
            // In a grid of 4, column -1 wraps to 3 and its seed is moved one tile left, so a cell
            // keeps one id across the tile's edge.
            int wi = ((i % cells_) + cells_) % cells_, wj = ((j % cells_) + cells_) % cells_;
            Vec2 q = points_[size_t(wj) * cells_ + wi] + Vec2{float(i - wi) / cells_ * size_, float(j - wj) / cells_ * size_};
            float d = (p - q).SqrMagnitude();
            if (d < best) second = best, secondPoint = bestPoint, best = d, bestPoint = q, bestId = wj * cells_ + wi;
            else if (d < second) second = d, secondPoint = q;
        }
    }
    Vec2 mid = (bestPoint + secondPoint) * 0.5f, dir = (secondPoint - bestPoint).Normalized();
    float border = std::fabs((p - mid).x * dir.x + (p - mid).y * dir.y);
    return {bestId, border};
}

}  // namespace mr
