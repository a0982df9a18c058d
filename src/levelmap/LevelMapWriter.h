#pragma once
// Writes a LevelMap as a Tiled JSON map that refers to its chapter's tileset.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levelmap/LevelMap.h"

namespace mr {

// The Tiled form of a level: three tile layers, one object layer, one external tileset.
class LevelMapWriter {
public:
    // Writes `map` to `path`; throws std::runtime_error for a tile the chapter lacks or a
    // file that cannot be written.
    static void Write(const LevelMap& map, const std::string& path);

private:
    // Starts a writer for `map`.
    explicit LevelMapWriter(const LevelMap& map);
    // The whole document, with placeholders for the layer data.
    nlohmann::ordered_json Document();
    // A tile layer; its data goes into `rows_` and a placeholder stands in the document.
    nlohmann::ordered_json TileLayer(int id, const std::string& name, const std::vector<std::string>& cells);
    // The layer's gids as text, one map row per line.
    std::string DataRows(const std::vector<std::string>& cells) const;
    // The object layer.
    nlohmann::ordered_json ObjectLayer(int id);
    // A point object at a game position.
    nlohmann::ordered_json Point(const std::string& name, const Vec3& at);
    // An enemy: a polyline of its waypoints with its speed.
    nlohmann::ordered_json EnemyObject(const LevelMap::Enemy& enemy);
    // Tiled pixel x of a game x (cell centres).
    double PixelX(float x) const;
    // Tiled pixel y of a game y (cell centres, rows going down).
    double PixelY(float y) const;

    const LevelMap& map_;                 // what is written
    std::vector<std::string> tiles_;      // the chapter's tiles, gid = index + 1
    std::vector<std::string> rows_;       // the layers' data text, by placeholder number
    int nextObjectId_ = 1;                // Tiled object ids
};

}  // namespace mr
