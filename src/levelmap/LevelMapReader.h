#pragma once
// Turns a Tiled JSON map into a LevelMap, refusing maps the game cannot play.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapTileset.h"

namespace mr {

// One reading of one map file; every fault raises LevelFormatError naming the file.
class LevelMapReader {
public:
    // Reads the map at `path`.
    static LevelMap Read(const std::string& path);

private:
    // Reads the parsed document `doc` of `path`; a value of an unexpected type may raise a JSON error.
    static LevelMap ReadParsed(const std::string& path, nlohmann::json doc);
    // Starts a reading of the parsed document `doc` of `path`.
    LevelMapReader(std::string path, nlohmann::json doc);
    // Size, orientation and tile size of the map.
    void ReadHeader();
    // The three tile layers.
    void ReadLayers();
    // One tile layer by name, converted to game rows.
    std::vector<std::string> ReadTileLayer(const std::string& name) const;
    // The chapter from the map's property or its tilesets.
    void ReadChapter();
    // The object layer "Objects".
    void ReadObjects();
    // One object of the object layer.
    void ReadObject(const nlohmann::json& object);
    // An enemy object: its speed and its waypoint polyline.
    LevelMap::Enemy ReadEnemy(const nlohmann::json& object) const;
    // A one-way arrow: its cell and its "direction" property.
    LevelMap::OneWay ReadOneWay(const nlohmann::json& object) const;
    // The block cell's whole-numbered check and its closing tile.
    void CheckBlockTile();
    // Checks that each single object was found once.
    void CheckSingles();

    // A layer of `type` named `name` anywhere in the layer tree, or nullptr.
    const nlohmann::json* FindLayer(const nlohmann::json& layers, const std::string& name,
                                    const std::string& type) const;
    // The game position of an object: its point, or its centre for boxes and tile objects.
    Vec3 ObjectPosition(const nlohmann::json& object) const;
    // Tiled pixel coordinates to game coordinates (y up, cell centres on whole numbers).
    Vec3 ToGame(double px, double py) const;
    // A number field of a JSON element, or a fault naming `what`.
    double Number(const nlohmann::json& element, const char* key, const std::string& what) const;
    // Raises the fault `what` for this file.
    [[noreturn]] void Fail(const std::string& what) const;

    std::string path_;          // the map file
    nlohmann::json doc_;        // its parsed content
    LevelMap map_;              // what has been read so far
    LevelMapTileset tileset_;   // gid -> tile name
    double tileWidth_ = 0;      // pixels per cell across
    double tileHeight_ = 0;     // pixels per cell down
    int singlesSeen_[4] = {};   // counts of playerStartPos, EndLevel, barrier, blockTile
    int gatesSeen_[2] = {};     // counts of gate and gateFlag
};

}  // namespace mr
