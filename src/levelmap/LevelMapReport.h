#pragma once
// The figures and faults the validator finds in one level.
#include <string>
#include <vector>

namespace mr {

// One level's validation: its figures and each failed check in words.
struct LevelMapReport {
    std::string file;                   // the level file
    int chapter = 0;                    // 0-based chapter
    int width = 0, height = 0;          // map size in cells
    int roadCells = 0;                  // cells of the RoadMap layer
    int freeCells = 0;                  // road cells less the road-block cells
    int enemies = 0;                    // enemy cars
    float fastestEnemy = 0;             // highest enemy speed
    int parkingSteps = 0;               // steps from the start to the goal, parking open
    double routePassRate = 0;           // share of placements won in time
    double requiredPassRate = 0;        // the share the chapter needs
    double meanRouteSeconds = 0;        // mean driving time of the route
    double meanSlackSeconds = 0;        // mean seconds left at the goal
    std::vector<std::string> failures;  // failed checks

    // True when no check failed.
    bool Passed() const { return failures.empty(); }
    // "(x, y)" of a position, for messages.
    static std::string Where(float x, float y);
    // One line: the file, its figures, and PASS or FAIL with the reasons.
    std::string Line() const;
};

}  // namespace mr
