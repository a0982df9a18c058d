#include "levelmap/LevelMapCamera.h"

#include <algorithm>
#include <cmath>

namespace mr {

namespace {

// Views that end this close to a cell's edge do not show that cell.
constexpr float kEdge = 1e-3f;

}  // namespace

LevelMapCamera::LevelMapCamera(const LevelMap& map) {
    bool any = false;
    float lowX = 0, highX = 0, lowY = 0, highY = 0;
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            if (map.TileAt(map.road, x, y).empty()) continue;
            lowX = any ? std::min(lowX, float(x)) : float(x);
            highX = any ? std::max(highX, float(x)) : float(x);
            lowY = any ? std::min(lowY, float(y)) : float(y);
            highY = any ? std::max(highY, float(y)) : float(y);
            any = true;
        }
    }
    minX = lowX + 7;
    maxX = highX - 7;
    minY = lowY + 1;
    maxY = highY - 1;
    for (const auto& b : map.roadBlockTiles) Narrow(b);
}

void LevelMapCamera::Narrow(const Vec3& b) {
    if (b.x == minX) {
        minX += 1;
    } else if (b.x == maxX) {
        maxX -= 1;
    } else if (b.y == minY) {
        minY += 2;
    } else if (b.y == maxY) {
        maxY -= 2;
    }
}

LevelMapCamera::Cells LevelMapCamera::Visible(float viewHeight) const {
    // With crossed bounds the camera stands on one bound or the other, so both ends count.
    float left = std::min(minX, maxX) - kViewWidth / 2, right = std::max(minX, maxX) + kViewWidth / 2;
    float bottom = std::min(minY, maxY) - viewHeight / 2, top = std::max(minY, maxY) + viewHeight / 2;
    Cells c;
    c.minX = int(std::ceil(left - 0.5f + kEdge));
    c.maxX = int(std::floor(right + 0.5f - kEdge));
    c.minY = int(std::ceil(bottom - 0.5f + kEdge));
    c.maxY = int(std::floor(top + 0.5f - kEdge));
    return c;
}

}  // namespace mr
