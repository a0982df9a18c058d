#pragma once
// Where a person expects an enemy car seen moving to drive next: on along the
// road it is on, straight ahead while the road goes on, round a bend where the
// road bends, back from a dead end. Where the road forks the person cannot
// tell which way it goes and keeps clear of each (one track per way, up to a
// few; beyond them the way straight on, or one side of a T as the caller picks).
#include <functional>
#include <vector>

#include "autopilot/EnemyTrack.h"
#include "autopilot/MazeGrid.h"

namespace mr {

class RoadGuess {
public:
    static constexpr int kCells = 16;      // cells of road a guess follows (far beyond any look ahead)
    static constexpr int kMostWays = 4;    // tracks at most for one enemy

    // The guessed tracks of an enemy at `position` moving at `velocity` over the road of `grid`;
    // `pickLeft` answers at a T, once the tracks are used up, whether it turns left. A car barely
    // moving is guessed to stand (one track).
    static std::vector<EnemyTrack> Along(const MazeGrid& grid, Vec2 position, Vec2 velocity,
                                         const std::function<bool()>& pickLeft);
};

}  // namespace mr
