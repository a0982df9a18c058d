#pragma once
// What a player sees of a level run at one moment, read from the game (never
// written): the maze, the car and its next point, the items still lying on the
// road, the parking, the counters and where the enemy cars will drive.
#include <vector>

#include "autopilot/EnemyForecast.h"
#include "autopilot/GridCell.h"
#include "autopilot/MazeGrid.h"
#include "engine/math/Math.h"

namespace mr {

class LevelManager;

struct LevelSnapshot {
    MazeGrid grid;                    // free cells as the walls stand now
    Vec2 carPosition;                 // the car in the plane
    GridCell carTarget;               // the grid point the car drives to (or stands on)
    float carSpeed = 3;               // the car's cells per second
    std::vector<GridCell> flags;      // flags not yet collected
    std::vector<GridCell> clocks;     // clocks not yet collected
    std::vector<GridCell> fuels;      // jerry cans not yet collected
    std::vector<GridCell> parts;      // car parts not yet collected
    std::vector<GridCell> smokeCans;  // smoke cans not yet burst
    bool parkingOpen = false;         // every flag is in and the block cell is free
    GridCell goal;                    // the object "EndLevel"
    bool goalKnown = true;            // the parking's place is known (a person must have seen it)
    std::vector<GridCell> frontier;   // known road at the edge of the unknown (empty: nothing unknown)
    GridCell blockCell;               // the cell that closes the parking
    float timeLeft = 0;               // seconds on the clock
    float fuelLeft = 0;               // seconds in the tank
    float maxFuel = 0;                // the tank's size
    EnemyForecast forecast;           // the enemy cars ahead (and the bridges they pass under)
    bool bridgesExplained = false;    // the player has been shown what a bridge does

    // The run of the level manager as it stands (its active level, car, items and enemies).
    static LevelSnapshot Read(const LevelManager& level);
    // The grid with the parking open, for estimates made before it opens.
    MazeGrid OpenGrid() const;
    // Seconds until the car reaches its target point.
    float ArrivalSeconds() const;
};

}  // namespace mr
