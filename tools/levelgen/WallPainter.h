#pragma once
// Fills a level's walls with its chapter's wall tiles and sprinkles decorations on them.
#include <random>

#include "levelmap/LevelMap.h"

namespace mr {

// Paints every cell that is not road with a wall tile, mostly the chapter's plain wall with
// patches of its other walls as a hand would paint them, closes the block cell with the
// block tile, and puts decorations on some wall cells (never on the block cell).
class WallPainter {
public:
    // A painter drawing from `rng`.
    explicit WallPainter(std::mt19937_64& rng) : rng_(rng) {}

    // Fills the Walls layer of `map`, whose road and block cell are set.
    void PaintWalls(LevelMap& map);
    // Decorates about `share` of the wall cells, the ones beside the road more often.
    void Decorate(LevelMap& map, float share);

private:
    // The wall variant of a cell before patches: 0 mostly, now and then another.
    int BaseVariant();
    // True when a road cell touches (x, y), diagonals included.
    static bool BesideRoad(const LevelMap& map, int x, int y);

    std::mt19937_64& rng_;   // the level's random numbers
};

}  // namespace mr
