#pragma once
// Paints one-way arrows into a level's straight corridors, where no enemy drives on the cell or beside it
// (a car held to the arrow's way cannot back away from one there), so that every cell the
// car can reach still leads back to the start and on to the parking, and the level still passes every check
// (the route against the clock among them).
#include <random>

#include "levelmap/LevelMap.h"

namespace mr {

class ArrowPlacer {
public:
    // Fewest road steps between the start and an arrow, and cells (across plus up) between two arrows.
    static constexpr int kStartDistance = 3;
    static constexpr int kSpacing = 5;

    // A placer for `map`, drawing from `rng`.
    ArrowPlacer(LevelMap& map, std::mt19937_64& rng) : map_(map), rng_(rng) {}

    // Places up to `count` arrows, each listed as a road-block cell; returns how many fitted.
    int Place(int count);

private:
    // The way along the straight corridor through `cell` (0 across, 1 up and down), -1 where it is not one.
    int CorridorAxis(int x, int y) const;
    // True when no arrow stands within kSpacing of (x, y).
    bool Spaced(int x, int y) const;
    // Adds the arrow when the level stays playable with it; false (the map unchanged) otherwise.
    bool TryArrow(int x, int y, int direction);

    LevelMap& map_;              // the level
    std::mt19937_64& rng_;       // the level's random numbers
};

}  // namespace mr
