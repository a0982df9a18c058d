#pragma once
// Checks that a level can be played as the game plays it.
#include <cstdint>
#include <string>
#include <vector>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapGrid.h"
#include "levelmap/LevelMapReport.h"

namespace mr {

// The level checks: tiles, a connected road inside its walls, the parking closed and then
// reachable, the start, the enemy loops, room for the items, walls wherever the camera can
// look, and the route check against the clock.
class LevelMapValidator {
public:
    // Road cells that must stay free of block cells: 66 items and room for the road props.
    static constexpr int kMinFreeCells = 90;
    // Road columns the camera needs to scroll sideways within its bounds.
    static constexpr int kMinRoadColumns = 16;
    // Most one-way arrows a level may have.
    static constexpr size_t kMaxOneWays = 64;
    // Most smoke cans a level may have.
    static constexpr size_t kMaxSmokes = 16;
    // Fewest road steps from the start to a smoke can (the car would puff it before anyone follows).
    static constexpr int kSmokeStartDistance = 3;
    // Most bridges a level may have.
    static constexpr size_t kMaxBridges = 16;
    // Fewest road steps from the start to any cell an enemy drives over.
    static constexpr int kStartClearance = 2;
    // Item placements the route check drives.
    static constexpr int kRouteTrials = 200;
    // Most enemies a level may have (the shipped levels have at most a handful).
    static constexpr size_t kMaxEnemies = 32;
    // Most waypoints of one enemy's loop.
    static constexpr size_t kMaxWaypoints = 256;
    // Most road cells listed as kept free of items.
    static constexpr size_t kMaxRoadBlockTiles = 1024;
    // The fastest an enemy may drive, in cells per second (the shipped levels stay under 3).
    static constexpr float kMaxEnemySpeed = 20;
    // Seed of the route check's placements, fixed so that reports repeat.
    static constexpr uint64_t kRouteSeed = 20240607;

    // The share of placements a chapter's levels must win in time.
    static double RequiredPassRate(int chapter);
    // Screen width-to-height ratios the walls must fill, from 4:3 to 21:9.
    static const std::vector<float>& ScreenAspects();

    // Validates a map already read.
    static LevelMapReport Validate(const LevelMap& map, uint64_t seed = kRouteSeed);
    // Reads and validates a file; a map that cannot be read fails with the reader's message.
    static LevelMapReport ValidateFile(const std::string& path, uint64_t seed = kRouteSeed);
    // The checks the game makes before it builds a level: every check but the route against the clock (which
    // measures how hard a level is, not whether it can be played).
    static LevelMapReport ValidateForPlay(const LevelMap& map);

private:
    // A validation of `map` into `report`.
    LevelMapValidator(const LevelMap& map, LevelMapReport& report);
    // Sizes a real level never reaches and positions outside the map; false when the level is refused on them
    // (the other checks, which walk every enemy and position, are then skipped).
    bool CheckLimits();
    // Fails when `p`, named `what`, is not a finite point inside the map.
    void CheckInside(const Vec3& p, const std::string& what);
    // The checks of a level but the route.
    void CheckPlayable();
    // Tile names fit their layers and the chapter.
    void CheckTiles();
    // The road is connected, walled in and off the map's edge; wall-free cells are road.
    void CheckRoad();
    // The block cell, the barrier, the goal and the parking behind them.
    void CheckParking();
    // The start cell.
    void CheckStart();
    // The gate and its flag: on road cells kept free of items, the flag reachable with the gate closed.
    void CheckGate();
    // The one-way arrows: on road cells kept free of items, and no cell the car can reach that it cannot leave
    // again for the start, with the gate shut or open.
    void CheckOneWays();
    // The smoke cans: on road cells kept free of items, apart from the start and the other elements, reachable,
    // and on an enemy's round (where its cloud can stop one).
    void CheckSmokes();
    // The arrows' trap check for one state of the gate.
    void CheckNoTrap(bool gateOpen);
    // The bridges: each on a straight stretch of road the car can reach, kept free of items, alone in its cell
    // and off the start, the parking, the gate, its flag and the arrows.
    void CheckBridges();
    // True when the bridge's cell `c` has road on both sides along one axis and wall on both sides across it.
    bool OnStraightRoad(int c) const;
    // Every enemy's loop.
    void CheckEnemies();
    // One enemy's loop; `n` counts enemies from 1 for messages.
    void CheckEnemy(const LevelMap::Enemy& enemy, int n, const std::vector<int>& fromStart);
    // Road cells left for items and props.
    void CheckFreeCells();
    // Camera bounds and the walls around everything the camera shows.
    void CheckCamera();
    // Decorations stand on wall cells only.
    void CheckProps();
    // The route check against the clock.
    void CheckRoute(uint64_t seed);

    // True when `p` is a road cell listed in roadBlockTiles.
    bool IsRoadBlock(int cell) const;
    // True when both coordinates of `p` are whole numbers.
    static bool IsWhole(const Vec3& p);
    // Records a failed check.
    void Fail(const std::string& what);

    const LevelMap& map_;            // the level
    LevelMapReport& report_;         // where figures and faults go
    LevelMapGrid grid_;              // its cells
    std::vector<int> roadBlocks_;    // cells of roadBlockTiles
    int start_ = -1;                 // the start cell
    int goal_ = -1;                  // the goal cell
};

}  // namespace mr
