/*
 * Chooses wall tiles and decorations cell by cell, drawing from one generator shared with the
 * caller. PaintWalls must run before Decorate, which reads the Walls layer to tell walls from
 * road. A changed number or order of draws changes everything drawn after it, so the same seed
 * would give another level.
 */
#include "WallPainter.h"

#include <cmath>
#include <vector>

#include "levelmap/LevelMapTileset.h"

namespace mr {

int WallPainter::BaseVariant() {
    int roll = int(rng_() % 100);
    // Rolls 88 to 99 are twelve in a row, so variants 1, 2 and 3 get four each: 4 % apiece.
    return roll < 88 ? 0 : 1 + roll % 3;
}

bool WallPainter::BesideRoad(const LevelMap& map, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!map.TileAt(map.road, x + dx, y + dy).empty()) return true;
        }
    }
    return false;
}

void WallPainter::PaintWalls(LevelMap& map) {
    const std::string& ch = LevelMapTileset::ChapterNames().at(size_t(map.chapter));
    std::vector<int> variant(size_t(map.width) * map.height);
    for (int& v : variant) v = BaseVariant();
    // Patches: a few round blobs of one other wall, so the walls read as painted by hand.
    int patches = map.width * map.height / 40;
    // A map of 17 × 9 cells gets 153 / 40 = 3 patches, one under 40 cells none.
    for (int p = 0; p < patches; ++p) {
        int cx = int(rng_() % map.width), cy = int(rng_() % map.height), kind = 1 + int(rng_() % 3);
        // From 1.0 to 2.9 cells, so the box of 3 cells each way holds the whole blob.
        float radius = 1.0f + float(rng_() % 20) / 10;
        for (int y = cy - 3; y <= cy + 3; ++y) {
            for (int x = cx - 3; x <= cx + 3; ++x) {
                float d = std::hypot(float(x - cx), float(y - cy));
                // One cell in five inside the blob keeps its old variant, which frays the edge.
                // The draw comes last, so cells outside the map or radius use up no random number.
                if (map.Contains(x, y) && d <= radius && rng_() % 5 != 0) variant[size_t(map.Index(x, y))] = kind;
            }
        }
    }
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            int i = map.Index(x, y);
            map.walls[size_t(i)] = map.road[size_t(i)].empty() ? "wall_" + ch + "_" + std::to_string(variant[size_t(i)]) : "";
        }
    }
    // Set after the loop, which would otherwise overwrite it.
    map.walls[size_t(map.Index(int(map.blockTile.x), int(map.blockTile.y)))] = map.blockTileName;
}

void WallPainter::Decorate(LevelMap& map, float share) {
    const std::string& ch = LevelMapTileset::ChapterNames().at(size_t(map.chapter));
    std::uniform_real_distribution<float> chance(0, 1);
    int block = map.Index(int(map.blockTile.x), int(map.blockTile.y));
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            int i = map.Index(x, y);
            if (map.walls[size_t(i)].empty() || i == block) continue;
            // A share of 0.2 gives odds of 0.3 beside the road and 0.12 elsewhere.
            float odds = BesideRoad(map, x, y) ? share * 1.5f : share * 0.6f;
            if (chance(rng_) < odds) map.props[size_t(i)] = "deco_" + ch + "_" + std::to_string(rng_() % 4);
        }
    }
}

}  // namespace mr
