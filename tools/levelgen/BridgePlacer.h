#pragma once
// Lays bridges over straight corridors that an enemy's round runs through, where the car may wait up on the
// deck while the enemy passes beneath, so long as the level still passes every check.
#include <random>

#include "levelmap/LevelMap.h"

namespace mr {

class BridgePlacer {
public:
    // Fewest road steps between the start and a bridge, and cells (across plus up) between two bridges.
    static constexpr int kStartDistance = 3;
    static constexpr int kSpacing = 6;

    // A placer for `map`, drawing from `rng`.
    BridgePlacer(LevelMap& map, std::mt19937_64& rng) : map_(map), rng_(rng) {}

    // Lays up to `count` bridges, each listed as a road-block cell; returns how many fitted.
    int Place(int count);

private:
    // True when (x, y) is road with road on both sides along one axis and no road across it.
    bool OnStraightRoad(int x, int y) const;
    // True when no bridge lies within kSpacing of (x, y).
    bool Spaced(int x, int y) const;
    // Adds the bridge when the level stays playable with it; false (the map unchanged) otherwise.
    bool TryBridge(int x, int y);

    LevelMap& map_;              // the level
    std::mt19937_64& rng_;       // the level's random numbers
};

}  // namespace mr
