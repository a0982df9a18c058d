#pragma once
// Lays oil patches on straight stretches of road just before a junction where the road also goes on straight,
// so that a slide carries the car past the turn, off the enemies' rounds, so that the level still passes every check (the route against the clock
// among them).
#include <random>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapGrid.h"

namespace mr {

class OilPlacer {
public:
    // Fewest road steps between the start and a patch.
    static constexpr int kStartDistance = 3;

    // A placer for `map`, drawing from `rng`.
    OilPlacer(LevelMap& map, std::mt19937_64& rng) : map_(map), rng_(rng) {}

    // Lays up to `count` patches, each listed as a road-block cell; returns how many fitted.
    int Place(int count);

private:
    // True when a slide across a patch on `cell` has a turn to take away: the cell after it, one way or the
    // other, is a junction where the road also goes on straight.
    bool BesideJunction(const LevelMapGrid& grid, int cell) const;
    // Adds the patch when the level stays playable with it; false (the map unchanged) otherwise.
    bool TryOil(int x, int y);

    LevelMap& map_;              // the level
    std::mt19937_64& rng_;       // the level's random numbers
};

}  // namespace mr
