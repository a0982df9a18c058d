#pragma once
// Puts a gate with its own flag into a level: the gate closes a corridor that is the only
// way into part of the maze, and its flag stands on the open side, some way from the start.
#include <random>
#include <vector>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapGrid.h"

namespace mr {

class GatePlacer {
public:
    // Fewest road cells the gate must close off.
    static constexpr int kMinClosed = 8;
    // Most of the road, as a share, the gate may close off.
    static constexpr float kMaxClosedShare = 0.3f;
    // The share of the road the placer likes best behind the gate.
    static constexpr float kLikedClosedShare = 0.18f;
    // Fewest road steps between the gate's flag and the start, and between the flag and the gate.
    static constexpr int kFlagDistance = 6;

    // A placer for `map`, drawing from `rng`.
    GatePlacer(LevelMap& map, std::mt19937_64& rng) : map_(map), rng_(rng) {}

    // Places the gate and its flag and lists both as road-block cells; false (the map unchanged) when no
    // corridor fits.
    bool Place();
    // Road cells the enemies of `map` drive over, by `grid`'s index.
    static std::vector<bool> EnemyCells(const LevelMap& map, const LevelMapGrid& grid);

private:
    // Road cells closed off from the start by a gate at `cell` (-1 when the parking would be behind it).
    int ClosedBy(int cell) const;
    // A cell for the flag of a gate at `gate`, -1 when none fits.
    int FlagCell(int gate);

    LevelMap& map_;              // the level
    std::mt19937_64& rng_;       // the level's random numbers
};

}  // namespace mr
