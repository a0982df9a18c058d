#pragma once
// Lays out the enemy cars' patrol loops on a level's road.
#include <random>
#include <vector>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapGrid.h"

namespace mr {

// Finds short closed rounds of the road (the shortest loop through a random stretch of road)
// away from the start and out of the parking, spreads the enemies over different rounds and
// turns each round into corner waypoints; where no round is left, an enemy drives to and fro
// along a straight corridor.
class EnemyRouter {
public:
    // Longest loop, in cells, that an enemy is given.
    static constexpr int kMaxLoop = 40;
    // The loop length the router likes best.
    static constexpr int kGoodLoop = 20;
    // Shortest loop: once round one pillar.
    static constexpr int kMinLoop = 8;
    // Fastest enemy: a little slower than the player's car (3), so it can always be outrun.
    static constexpr float kMaxSpeed = 2.8f;

    // A router over `map`, which already has its road, walls, start and road-block cells.
    EnemyRouter(const LevelMap& map, int startClearance, std::mt19937_64& rng);

    // Up to `count` enemies with speeds around `speed`; fewer when the road has no room.
    std::vector<LevelMap::Enemy> Route(int count, float speed);

private:
    // The best of many random loops, given the cells enemies already use; empty when none.
    std::vector<int> PickLoop(const std::vector<int>& used);
    // The shortest loop through the road step from `a` to `b`, or empty.
    std::vector<int> LoopThrough(int a, int b) const;
    // A wider loop: a shortest way from `a` to `b` and back by a way that shares no cell
    // with it, or empty.
    std::vector<int> LoopAround(int a, int b) const;
    // A shortest way from `from` to `to` over allowed cells not in `banned`, both ends
    // included, or empty.
    std::vector<int> Way(int from, int to, const std::vector<bool>& banned) const;
    // A straight stretch of at least four cells to drive to and fro, or empty.
    std::vector<int> PickStretch(const std::vector<int>& used);
    // Corner waypoints of a closed loop of cells, starting with the corner farthest from the start.
    std::vector<Vec3> Corners(const std::vector<int>& loop) const;
    // True when an enemy may drive over the cell.
    bool Allowed(int cell) const { return cell >= 0 && allowed_[size_t(cell)]; }

    LevelMapGrid grid_;             // the level's cells
    std::vector<bool> allowed_;     // road cells away from the start and the parking
    std::vector<int> fromStart_;    // road steps from the start
    std::mt19937_64& rng_;          // the level's random numbers
};

}  // namespace mr
