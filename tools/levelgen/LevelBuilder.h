#pragma once
// Makes a whole level from a plan: maze, start, parking, walls, decorations, enemies.
#include <random>

#include "LevelPlan.h"
#include "MazeCarver.h"
#include "levelmap/LevelMap.h"

namespace mr {

// Lays a carved maze into a map with wall margins the camera needs (2 columns at the sides,
// 6 rows above and below), starts the car in a room off the sides, and puts the parking as a
// bay of two cells behind a block cell on the left or right side of the maze.
class LevelBuilder {
public:
    // Wall columns beyond the road at the left and the right.
    static constexpr int kSideMargin = 2;
    // Wall rows beyond the road at the bottom and the top.
    static constexpr int kEndMargin = 6;
    // Road cells of the parking bay beyond the block cell.
    static constexpr int kBayLength = 2;

    // A builder for `plan`.
    explicit LevelBuilder(const LevelPlan& plan);

    // The level; it may have fewer enemies than planned when the road has no room for them.
    LevelMap Build();

private:
    // The room the car starts in, as grid cell coordinates.
    std::pair<int, int> ChooseStart(const MazeCarver& maze);
    // The border room the parking opens from, given the start; sets `left_`.
    std::pair<int, int> ChooseParking(const MazeCarver& maze, std::pair<int, int> start);
    // Road steps from `from` to every cell of the maze grid, -1 where none.
    static std::vector<int> GridDistances(const MazeCarver& maze, std::pair<int, int> from);
    // Puts the maze, the bay, the start and the parking objects into `map`.
    void Lay(LevelMap& map, const MazeCarver& maze, std::pair<int, int> start, std::pair<int, int> parking) const;

    LevelPlan plan_;            // what to make
    std::mt19937_64 rng_;       // everything random, from the plan's seed
    bool left_ = false;         // the parking is on the left side
};

}  // namespace mr
