#pragma once
// What one level is made from: a seed and the knobs of its difficulty.
#include <cstdint>
#include <string>

namespace mr {

// The parameters of one generated level.
struct LevelPlan {
    uint64_t seed = 1;          // everything random in the level comes from this
    int chapter = 0;            // 0-based chapter: tiles, walls, decorations
    int cellsX = 9;             // maze rooms across (the road is 2 × cellsX − 1 cells wide)
    int cellsY = 5;             // maze rooms up
    int enemies = 1;            // enemy cars
    float enemySpeed = 2;       // their mean speed, cells per second
    float braid = 0.7f;         // share of dead ends opened into loops, 0 to 1
    int extraLoops = 2;         // walls knocked out on top of the braiding
    float parkingFar = 0.5f;    // where the parking lies: 0 nearest the start, 1 farthest
    int startClearance = 4;     // fewest road steps from the start to an enemy's loop
    bool gate = false;          // a gate with its own flag closes part of the road
    int oneWays = 0;            // one-way arrows painted into corridors
    int bridges = 0;            // bridges over corridors an enemy drives through
    int smokes = 0;             // smoke cans laid on enemy rounds

    // "seed 7, 9x5 rooms, ..." for logs.
    std::string Describe() const;
};

}  // namespace mr
