#pragma once
// Lays smoke cans on a level's enemy rounds, in straight corridors away from the start, so that a car that
// drives over one leaves its cloud where an enemy following it must pass, and the level still passes every
// check (the route against the clock among them).
#include <random>

#include "levelmap/LevelMap.h"

namespace mr {

class SmokePlacer {
public:
    // Fewest cells (across plus up) between two cans.
    static constexpr int kSpacing = 6;

    // A placer for `map`, drawing from `rng`.
    SmokePlacer(LevelMap& map, std::mt19937_64& rng) : map_(map), rng_(rng) {}

    // Lays up to `count` cans, each listed as a road-block cell; returns how many fitted.
    int Place(int count);

private:
    // True when (x, y) is a corridor cell: road on two opposite sides, wall on the other two.
    bool InCorridor(int x, int y) const;
    // True when an enemy's loop turns at (x, y) (its waypoints must stay on cells free of items).
    bool IsWaypoint(const Vec3& cell) const;
    // True when no can lies within kSpacing of (x, y).
    bool Spaced(int x, int y) const;
    // Adds the can when the level still passes every check with it; false (the map unchanged) otherwise.
    bool TryCan(const Vec3& cell);

    LevelMap& map_;              // the level
    std::mt19937_64& rng_;       // the level's random numbers
};

}  // namespace mr
