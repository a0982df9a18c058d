#pragma once
// Plans the car's way to the nearest of a set of goal cells over the free
// cells of the maze, one grid step at a time in time as well as in space, so
// that it waits or goes round rather than meet an enemy car on the way.
#include <vector>

#include "autopilot/EnemyForecast.h"
#include "autopilot/GridCell.h"
#include "autopilot/MazeGrid.h"
#include "autopilot/RoutePlan.h"

namespace mr {

class RoutePlanner {
public:
    float carSpeed = 3;     // the car's cells per second

    // The plan from the decision cell `from`, reached `arrival` seconds from now,
    // to the nearest goal; enemies from `forecast`. An oil slide takes the car on from `from` in the way
    // `slide` when that is not (0, 0), and the plan keeps to the slides of every patch it drives over.
    RoutePlan Plan(const MazeGrid& grid, const EnemyForecast& forecast, GridCell from, float arrival,
                   const std::vector<GridCell>& goals, GridCell slide = {}) const;

    // The plain breadth-first way from `from` to the nearest goal, ignoring enemies.
    static RoutePlan Shortest(const MazeGrid& grid, GridCell from, const std::vector<GridCell>& goals);
};

}  // namespace mr
