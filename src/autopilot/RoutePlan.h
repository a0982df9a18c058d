#pragma once
// What the planner decided at the car's next grid point: the way to its goal,
// or to wait there, and how long the way will take.
#include <vector>

#include "autopilot/GridCell.h"

namespace mr {

struct RoutePlan {
    bool found = false;             // a goal is reachable at all
    bool wait = false;              // stand on the decision cell for a while
    bool safe = true;               // the first step keeps clear of the enemies
    GridCell from;                  // the decision cell (the car's target point)
    std::vector<GridCell> cells;    // the cells to drive, from the one after `from` to the goal
    std::vector<GridCell> timeline; // the cell the car is on after each grid step of time (a repeat: it stands)
    float seconds = 0;              // estimated time to the goal, waits included

    // The axis step to take at `from` ((0, 0) to wait or when nothing is found).
    GridCell FirstStep() const { return wait || cells.empty() ? GridCell{} : cells.front() - from; }
    // Grid steps of time the plan stands still.
    int Stands() const { return int(timeline.size() - cells.size()); }
};

}  // namespace mr
