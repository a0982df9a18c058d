/*
 * Turns a level into Tiled JSON text and saves it. The JSON tree is built first with a placeholder
 * string where each tile layer's data belongs, while the rows are kept aside as ready-made text;
 * the tree is then dumped and the rows are put in. This keeps one map row on a line, where an
 * indented dump would give each number its own. Building the layers also advances the shared row
 * list and object id counter, so their order matters.
 */
#include "levelmap/LevelMapWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "levelmap/LevelMapJson.h"
#include "levelmap/LevelMapTileset.h"

namespace mr {

namespace {

constexpr double kTile = LevelMapTileset::kTileSize;

// The placeholder that stands for the data of layer `n` until the rows are put in.
std::string Placeholder(size_t n) { return "@rows" + std::to_string(n) + "@"; }

// A pixel coordinate, written without a fraction when it is whole.
nlohmann::ordered_json Pixel(double v) {
    double r = std::round(v);
    // The tolerance lets 95.9999999999 count as 96. The integer type matters too: a double of 96
    // would be dumped as 96.0.
    if (std::fabs(v - r) < 1e-9) return static_cast<long long>(r);
    return v;
}

}  // namespace

// The whole text is ready before the file is opened, so a tile missing from the tileset throws
// while an existing file at `path` is still untouched.
void LevelMapWriter::Write(const LevelMap& map, const std::string& path) {
    LevelMapWriter writer(map);
    std::string text = writer.Document().dump(1);
    for (size_t n = 0; n < writer.rows_.size(); ++n) {
        std::string key = "\"" + Placeholder(n) + "\"";
        // The quotes belong to the key, so the JSON string is replaced by a bare array.
        text.replace(text.find(key), key.size(), writer.rows_[n]);
    }
    // Binary mode keeps the line ends as '\n' on every platform.
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(path + ": cannot write the file");
    out << text << '\n';
    if (!out) throw std::runtime_error(path + ": write failed");
}

LevelMapWriter::LevelMapWriter(const LevelMap& map)
    : map_(map), tiles_(LevelMapTileset::ChapterTiles(map.chapter)) {}

nlohmann::ordered_json LevelMapWriter::Document() {
    nlohmann::ordered_json doc;
    doc["type"] = "map";
    doc["version"] = "1.10";
    doc["tiledversion"] = "1.10.2";
    doc["orientation"] = "orthogonal";
    doc["renderorder"] = "right-down";
    doc["width"] = map_.width;
    doc["height"] = map_.height;
    doc["tilewidth"] = LevelMapTileset::kTileSize;
    doc["tileheight"] = LevelMapTileset::kTileSize;
    doc["infinite"] = false;
    doc["properties"] = nlohmann::ordered_json::array({LevelMapJson::MakeProperty("chapter", "int", map_.chapter)});
    // A first gid of 1 matches the index + 1 that DataRows writes.
    doc["tilesets"] = nlohmann::ordered_json::array(
        {{{"firstgid", 1}, {"source", LevelMapTileset::ChapterFile(map_.chapter)}}});
    // A braced list is evaluated left to right, so the placeholders are numbered in layer order: 0
    // road, 1 walls, 2 props.
    doc["layers"] = nlohmann::ordered_json::array({TileLayer(1, "RoadMap", map_.road), TileLayer(2, "Walls", map_.walls),
                                                   TileLayer(3, "Props", map_.props), ObjectLayer(4)});
    doc["nextlayerid"] = 5;
    // Must be read after ObjectLayer has handed out its ids; 7 objects leave it at 8.
    doc["nextobjectid"] = nextObjectId_;
    return doc;
}

nlohmann::ordered_json LevelMapWriter::TileLayer(int id, const std::string& name,
                                                 const std::vector<std::string>& cells) {
    nlohmann::ordered_json layer;
    layer["id"] = id;
    layer["name"] = name;
    layer["type"] = "tilelayer";
    layer["x"] = 0;
    layer["y"] = 0;
    layer["width"] = map_.width;
    layer["height"] = map_.height;
    layer["opacity"] = 1;
    layer["visible"] = true;
    // The number is taken before the push, so placeholder n names rows_[n].
    layer["data"] = Placeholder(rows_.size());
    rows_.push_back(DataRows(cells));
    return layer;
}

std::string LevelMapWriter::DataRows(const std::vector<std::string>& cells) const {
    std::string text = "[";
    for (int row = 0; row < map_.height; ++row) {
        text += "\n  ";
        // Tiled stores the top row first while game y grows upwards: at height 10, row 0 holds y 9
        // and row 9 holds y 0.
        int y = map_.height - 1 - row;
        for (int x = 0; x < map_.width; ++x) {
            const std::string& name = cells[size_t(map_.Index(x, y))];
            // Gid 0 is Tiled's empty cell and stays for an empty name.
            size_t gid = 0;
            if (!name.empty()) {
                auto it = std::find(tiles_.begin(), tiles_.end(), name);
                if (it == tiles_.end()) throw std::runtime_error(map_.file + ": tile '" + name + "' is not in the chapter's tileset");
                gid = size_t(it - tiles_.begin()) + 1;
            }
            text += std::to_string(gid);
            // JSON allows no trailing comma, so only the last cell of the last row goes without.
            if (row + 1 < map_.height || x + 1 < map_.width) text += ",";
        }
    }
    return text + "\n ]";
}

nlohmann::ordered_json LevelMapWriter::ObjectLayer(int id) {
    nlohmann::ordered_json layer;
    layer["id"] = id;
    layer["name"] = "Objects";
    layer["type"] = "objectgroup";
    layer["draworder"] = "topdown";
    layer["x"] = 0;
    layer["y"] = 0;
    layer["opacity"] = 1;
    layer["visible"] = true;
    // Add no key to `layer` while this reference is in use: ordered_json keeps its members in a
    // vector, which may move them.
    auto& objects = layer["objects"] = nlohmann::ordered_json::array();
    objects.push_back(Point("playerStartPos", map_.playerStartPos));
    objects.push_back(Point("EndLevel", map_.goal));
    objects.push_back(Point("barrier", map_.barrier));
    objects.push_back(Point("blockTile", map_.blockTile));
    for (const auto& cell : map_.roadBlockTiles) objects.push_back(Point("roadBlockTile", cell));
    for (const auto& enemy : map_.enemies) objects.push_back(EnemyObject(enemy));
    if (map_.hasGate) {
        objects.push_back(Point("gate", map_.gate));
        objects.push_back(Point("gateFlag", map_.gateFlag));
    }
    for (const auto& arrow : map_.oneWays) {
        nlohmann::ordered_json object = Point("oneWay", arrow.cell);
        object["properties"] = nlohmann::ordered_json::array(
            {LevelMapJson::MakeProperty("direction", "string", LevelMap::kDirectionNames[arrow.direction & 3])});
        objects.push_back(std::move(object));
    }
    for (const auto& can : map_.smokes) objects.push_back(Point("smoke", can));
    for (const auto& cell : map_.bridges) objects.push_back(Point("bridge", cell));
    return layer;
}

nlohmann::ordered_json LevelMapWriter::Point(const std::string& name, const Vec3& at) {
    nlohmann::ordered_json object;
    object["id"] = nextObjectId_++;
    object["name"] = name;
    object["type"] = "";
    object["point"] = true;
    object["x"] = Pixel(PixelX(at.x));
    object["y"] = Pixel(PixelY(at.y));
    object["width"] = 0;
    object["height"] = 0;
    object["rotation"] = 0;
    object["visible"] = true;
    return object;
}

nlohmann::ordered_json LevelMapWriter::EnemyObject(const LevelMap::Enemy& enemy) {
    // An enemy without waypoints gets a default origin and an empty polyline.
    const Vec3 origin = enemy.waypoints.empty() ? Vec3() : enemy.waypoints.front();
    nlohmann::ordered_json object;
    object["id"] = nextObjectId_++;
    object["name"] = "enemy";
    object["type"] = "";
    object["x"] = Pixel(PixelX(origin.x));
    object["y"] = Pixel(PixelY(origin.y));
    object["width"] = 0;
    object["height"] = 0;
    object["rotation"] = 0;
    object["visible"] = true;
    auto& line = object["polyline"] = nlohmann::ordered_json::array();
    for (const auto& w : enemy.waypoints) {
        // Polyline points are offsets from the object's position, so the first is 0, 0 and a step
        // one cell up in the game is minus one tile in y.
        line.push_back({{"x", Pixel(PixelX(w.x) - PixelX(origin.x))}, {"y", Pixel(PixelY(w.y) - PixelY(origin.y))}});
    }
    // Rounding in double drops the float's noise, so 1.2f is written as 1.2 and not
    // 1.2000000476837158; digits past the hundredths are lost.
    object["properties"] = nlohmann::ordered_json::array({LevelMapJson::MakeProperty("speed", "float", std::round(double(enemy.speed) * 100) / 100)});
    return object;
}

double LevelMapWriter::PixelX(float x) const { return (double(x) + 0.5) * kTile; }

// The same flip as in DataRows: at height 10, y 0 lies 9.5 tiles down, the middle of the last row.
double LevelMapWriter::PixelY(float y) const { return (map_.height - 0.5 - double(y)) * kTile; }

}  // namespace mr
