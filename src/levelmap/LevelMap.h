#pragma once
// One level as plain data, read from (and written to) a Tiled JSON map.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace mr {

// A level's tile layers and objects in game coordinates: cell (x, y) is world (x, y), y up,
// the map's bottom-left cell is (0, 0). No scene objects: the level loader builds those.
struct LevelMap {
    // An enemy car: its speed and its closed loop of waypoints, in driving order.
    struct Enemy {
        float speed = 2;               // world units per second
        std::vector<Vec3> waypoints;   // the loop closes from the last back to the first
    };

    // A one-way road cell: the car passes it only in the arrow's way (object "oneWay").
    struct OneWay {
        Vec3 cell;                     // the arrow's cell
        int direction = 0;             // 0 right, 1 up, 2 left, 3 down
    };

    // The arrows' ways as the map file names them, by direction.
    static constexpr const char* kDirectionNames[4] = {"right", "up", "left", "down"};

    // Most cells a map may have on a side (the shipped maps have at most 34).
    static constexpr int kMaxSide = 256;

    std::string file;                  // path the map was read from
    int width = 0;                     // cells across
    int height = 0;                    // cells up
    std::vector<std::string> road;     // RoadMap layer: tile name per cell [y * width + x], "" empty
    std::vector<std::string> walls;    // Walls layer, the same layout
    std::vector<std::string> props;    // Props layer (wall decorations), the same layout
    Vec3 playerStartPos;               // where the car starts
    Vec3 goal;                         // the object named "EndLevel", innermost parking cell
    Vec3 barrier;                      // where the parking's barrier stands
    Vec3 blockTile;                    // the cell that closes the parking, whole-numbered
    std::string blockTileName;         // the closing tile (the Walls tile in the block cell)
    std::vector<Vec3> roadBlockTiles;  // road cells that never get an item or a road prop
    std::vector<Enemy> enemies;        // the enemy cars
    bool hasGate = false;              // a gate closes part of the road until its own flag is taken
    Vec3 gate;                         // the gate's cell (object "gate")
    Vec3 gateFlag;                     // where the gate's flag stands (object "gateFlag")
    std::vector<OneWay> oneWays;       // the one-way arrows
    std::vector<Vec3> smokes;          // smoke cans: driven over, each leaves a cloud that holds enemies (object "smoke")
    std::vector<Vec3> bridges;         // bridge cells: the car up on one is out of the enemies' way (object "bridge")
    int chapter = 0;                   // 0-based chapter: 0 town, 1 desert, 2 snow

    // Reads a Tiled JSON map; throws LevelFormatError naming the file and the fault.
    static LevelMap Load(const std::string& path);
    // Writes the map as Tiled JSON using the chapter's tileset beside it.
    void Write(const std::string& path) const;

    // Index of cell (x, y) in the layers; the cell must be inside the map.
    int Index(int x, int y) const { return y * width + x; }
    // True when cell (x, y) lies inside the map.
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The tile of `layer` at (x, y), "" outside the map or in an empty cell.
    const std::string& TileAt(const std::vector<std::string>& layer, int x, int y) const;
    // Empty layers of the map's size.
    void Resize(int w, int h);
};

}  // namespace mr
