#pragma once
// Can a level be won in time? Random item placements and a greedy nearest-flag drive.
#include <cstdint>
#include <random>
#include <vector>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapGrid.h"

namespace mr {

// Places items the way a level start does (block cells removed, 8 to 11 flags and 7 to 11 of
// each other kind on distinct free road cells, uniformly) and drives from the start to the
// nearest flag left, flag after flag, then into the opened parking, at the car's speed, with
// the clock of a level start and the seconds of every clock driven over. Behind a closed gate
// no flag is near: when none other can be reached the drive goes for the gate's flag. Past an
// oil patch the car slides on as in play, and a turn it could not take there costs the way
// back.
class LevelMapRouteCheck {
public:
    // Cells per second the car drives.
    static constexpr int kCarSpeed = 3;
    // Seconds on the clock at the start.
    static constexpr int kStartSeconds = 66;
    // Seconds a clock adds.
    static constexpr int kClockSeconds = 5;

    // What many placements gave.
    struct Figures {
        int trials = 0;            // placements driven
        int passed = 0;            // placements won in time
        double meanSeconds = 0;    // mean driving time of the route
        double meanSlack = 0;      // mean seconds left on the clock at the goal (0 for a loss)
        // Share of the placements won in time, 0 to 1.
        double PassRate() const { return trials ? double(passed) / trials : 0; }
    };

    // One drive through one placement.
    struct Drive {
        bool won = false;          // the goal was reached before the clock ran out
        int steps = 0;             // cells driven
        int secondsLeft = 0;       // whole seconds on the clock at the goal
    };

    // A check over `map`, whose grid is `grid`.
    LevelMapRouteCheck(const LevelMap& map, const LevelMapGrid& grid);

    // Drives `trials` placements drawn from `seed`.
    Figures Run(int trials, uint64_t seed) const;
    // Drives one placement of flags and clocks (cell indices).
    Drive DriveThrough(const std::vector<int>& flags, const std::vector<int>& clocks) const;
    // Draws one placement; returns the flag cells and fills `clocks`.
    std::vector<int> Place(std::mt19937_64& rng, std::vector<int>& clocks) const;
    // The free road cells in the order a level start lists them.
    const std::vector<int>& FreeCells() const { return free_; }

private:
    // The car's slide after an oil patch: grid steps it must still go straight on, and their way.
    struct Slide {
        int left = 0;
        int dx = 0, dy = 0;
    };
    // The next cell the car drives to from `at` when it wants `want`: straight on while it slides and can,
    // else `want`. Counts the slide down.
    int NextCell(int at, int want, Slide& slide, bool parkingOpen, bool gateOpen) const;
    // Drives the path to `to` from `from`, counting time in thirds of a second (one per cell);
    // false when the clock runs out on the way.
    bool Leg(int from, int to, bool parkingOpen, std::vector<char>& flagAt, std::vector<char>& clockAt,
             int& flagsLeft, int& thirds, int& steps, bool& gateOpen, Slide& slide) const;
    // Collects what lies in `cell`.
    void Collect(int cell, std::vector<char>& flagAt, std::vector<char>& clockAt, int& flagsLeft, int& thirds,
                 bool& gateOpen) const;
    // The flag left nearest to `from` over the closed maze, -1 when none can be reached.
    int NearestFlag(int from, const std::vector<char>& flagAt, bool gateOpen) const;

    const LevelMapGrid& grid_;     // the level's cells
    std::vector<int> free_;        // road cells less the road-block cells, rows upward
    int start_ = -1;               // the start cell
    int goal_ = -1;                // the goal cell
    int gateFlag_ = -1;            // the cell of the gate's flag, -1 without a gate
};

}  // namespace mr
