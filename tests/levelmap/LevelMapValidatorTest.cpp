// The level checks: a small handmade level passes, and each fault of a table is refused with
// a message that names the file and the fault; the camera bounds and the route against the
// clock on fixtures small enough to count by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapCamera.h"
#include "levelmap/LevelMapGrid.h"
#include "levelmap/LevelMapRouteCheck.h"
#include "levelmap/LevelMapValidator.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// A playable level: '#' wall, '.' road, 'S' start, 'B' block cell, 'P' parking, 'G' goal; a gate 'T' and
// its flag 'F', one-way arrows '>' '^' '<' 'v', smoke cans 'K' and bridges '=', where a case adds them.
// Rows from the top; the bottom row is y = 0.
const std::vector<std::string> kLevel = {
    "##########################",  // y = 18
    "##########################",  // y = 17
    "##########################",  // y = 16
    "##########################",  // y = 15
    "##########################",  // y = 14
    "##########################",  // y = 13
    "#####...................##",  // y = 12
    "#####.#.#.#.#.#.#.#.#.#.##",  // y = 11
    "##GPB...................##",  // y = 10
    "#####.#.#.#.#.#.#.#.#.#.##",  // y = 9
    "#####...................##",  // y = 8
    "#####.#.#.#.#.#.#.#.#.#.##",  // y = 7
    "#####..S................##",  // y = 6
    "##########################",  // y = 5
    "##########################",  // y = 4
    "##########################",  // y = 3
    "##########################",  // y = 2
    "##########################",  // y = 1
    "##########################",  // y = 0
};

// One enemy's loop round the block of pillars between x 15 and 19, y 10 and 12.
const std::vector<std::pair<int, int>> kLoop = {{15, 10}, {19, 10}, {19, 12}, {15, 12}};

// Tiled pixels of a cell centre in a map `height` rows high.
nlohmann::json Pixel(int x, int y, int height) {
    return {{"x", (x + 0.5) * 128}, {"y", (height - 0.5 - y) * 128}};
}

// The Tiled JSON of `rows` with an inline town tileset and the objects the letters mark.
nlohmann::json LevelJson(const std::vector<std::string>& rows, const std::vector<std::pair<int, int>>& loop) {
    int h = int(rows.size()), w = int(rows[0].size());
    std::vector<int> road, walls, props(size_t(w * h), 0);
    nlohmann::json objects = nlohmann::json::array();
    auto point = [&](const char* name, int x, int y) {
        nlohmann::json o = Pixel(x, y, h);
        o["name"] = name;
        o["point"] = true;
        objects.push_back(o);
    };
    for (int r = 0; r < h; ++r) {
        for (int x = 0; x < w; ++x) {
            char c = rows[size_t(r)][size_t(x)];
            int y = h - 1 - r;
            road.push_back(c == '#' ? 0 : 1);
            if (const char* way = std::strchr(">^<v", c); way && c) {
                point("oneWay", x, y);
                const char* names[4] = {"right", "up", "left", "down"};
                objects.back()["properties"] = {{{"name", "direction"}, {"type", "string"}, {"value", names[way - ">^<v"]}}};
                point("roadBlockTile", x, y);
            }
            if (c == '=') point("bridge", x, y), point("roadBlockTile", x, y);
            walls.push_back(c == '#' ? 2 : c == 'B' ? 3 : 0);
            if (c == 'S') point("playerStartPos", x, y);
            if (c == 'G') point("EndLevel", x, y);
            if (c == 'B') point("barrier", x, y), point("blockTile", x, y);
            if (c == 'T') point("gate", x, y);
            if (c == 'F') point("gateFlag", x, y);
            if (c == 'K') point("smoke", x, y);
            if (c == 'B' || c == 'P' || c == 'G' || c == 'T' || c == 'F' || c == 'K') point("roadBlockTile", x, y);
        }
    }
    nlohmann::json line = nlohmann::json::array();
    for (auto [x, y] : loop) line.push_back({{"x", (x - loop[0].first) * 128}, {"y", (loop[0].second - y) * 128}});
    nlohmann::json enemy = Pixel(loop[0].first, loop[0].second, h);
    enemy["name"] = "enemy";
    enemy["polyline"] = line;
    enemy["properties"] = {{{"name", "speed"}, {"type", "float"}, {"value", 2}}};
    objects.push_back(enemy);
    auto layer = [&](const char* name, const std::vector<int>& data) {
        return nlohmann::json{{"type", "tilelayer"}, {"name", name}, {"width", w}, {"height", h}, {"data", data}};
    };
    nlohmann::json tiles = nlohmann::json::array();
    for (const char* name : {"road_town", "wall_town_0", "block_town", "deco_town_0"})
        tiles.push_back({{"id", tiles.size()}, {"type", name}});
    return {{"orientation", "orthogonal"}, {"width", w}, {"height", h}, {"tilewidth", 128}, {"tileheight", 128},
            {"infinite", false}, {"properties", {{{"name", "chapter"}, {"type", "int"}, {"value", 0}}}},
            {"tilesets", {{{"firstgid", 1}, {"name", "town"}, {"tiles", tiles}}}},
            {"layers", {layer("RoadMap", road), layer("Walls", walls), layer("Props", props),
                        {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}}}}};
}

// Writes `text` into a scratch file named `name` and returns its path.
std::string WriteFile(const std::string& name, const std::string& text) {
    fs::path dir = fs::temp_directory_path() / ("levelvalidator_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
}

// The objects of a level document.
nlohmann::json& Objects(nlohmann::json& doc) { return doc["layers"][3]["objects"]; }

// The first object named `name`.
nlohmann::json& Object(nlohmann::json& doc, const std::string& name) {
    for (auto& o : Objects(doc)) {
        if (o["name"] == name) return o;
    }
    throw std::runtime_error("no object " + name);
}

// Removes every object named `name`.
void DropObjects(nlohmann::json& doc, const std::string& name) {
    auto& o = Objects(doc);
    for (size_t i = o.size(); i-- > 0;)
        if (o[i]["name"] == name) o.erase(i);
}

// Adds a point object `name` at cell (x, y) of the test level.
void AddObject(nlohmann::json& doc, const char* name, int x, int y) {
    nlohmann::json o = Pixel(x, y, int(kLevel.size()));
    o["name"] = name;
    o["point"] = true;
    Objects(doc).push_back(o);
}

// One malformed level: how it differs from the good one, and the words its refusal contains.
struct Fault {
    const char* name;                                       // also the file name
    std::function<void(std::vector<std::string>&)> rows;    // change of the picture, if any
    std::function<void(nlohmann::json&)> doc;               // change of the document, if any
    const char* says;                                       // part of the message
    const char* text = nullptr;                             // the whole file instead, if set
};

const Fault kFaults[] = {
    {"not_json", nullptr, nullptr, "not JSON", "{\"width\": 26, \"layers\": ["},
    {"no_roadmap", nullptr, [](nlohmann::json& d) { d["layers"].erase(0); }, "missing tile layer 'RoadMap'"},
    {"no_objects", nullptr, [](nlohmann::json& d) { d["layers"].erase(3); }, "missing object layer 'Objects'"},
    {"unknown_gid", nullptr, [](nlohmann::json& d) { d["layers"][1]["data"][5] = 77; }, "unknown gid 77"},
    {"no_endlevel", nullptr,
     [](nlohmann::json& d) {
         auto& o = Objects(d);
         for (size_t i = 0; i < o.size(); ++i) {
             if (o[i]["name"] == "EndLevel") o.erase(i);
         }
     },
     "'EndLevel' is missing"},
    {"fractional_block", nullptr, [](nlohmann::json& d) { Object(d, "blockTile")["x"] = 5 * 128; },
     "blockTile (4.5, 10) is not on a whole-numbered cell"},
    {"unknown_object", nullptr, [](nlohmann::json& d) { Object(d, "barrier")["name"] = "barier"; },
     "unknown name 'barier'"},
    {"waypoint_on_wall", nullptr, [](nlohmann::json& d) { Object(d, "enemy")["polyline"][1] = {{"x", 128}, {"y", 128}}; },
     "enemy 1 waypoint (16, 9) is not on a free road cell"},
    {"diagonal_leg", nullptr,
     [](nlohmann::json& d) { Object(d, "enemy")["polyline"][1] = {{"x", 512}, {"y", -256}}; },
     "off the grid lines"},
    {"enemy_over_start", nullptr,
     [](nlohmann::json& d) {
         Object(d, "enemy")["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 0}, {"y", 512}}, {{"x", -1024}, {"y", 512}},
                                           {{"x", -1024}, {"y", 0}}};
     },
     "drives over the start"},
    {"parking_open", [](std::vector<std::string>& r) { r[7][3] = '.', r[7][4] = '.', r[7][5] = '.'; }, nullptr,
     "the parking is reachable while it is closed"},
    {"parking_unlisted", nullptr,
     [](nlohmann::json& d) {
         auto& o = Objects(d);
         for (size_t i = o.size(); i-- > 0;) {
             if (o[i]["name"] == "roadBlockTile" && o[i]["x"] == 3.5 * 128) o.erase(i);
         }
     },
     "parking cell (3, 10) is not listed as a roadBlockTile"},
    {"disconnected_road", [](std::vector<std::string>& r) { r[15][10] = '.'; }, nullptr, "the road is not connected"},
    {"road_on_edge", [](std::vector<std::string>& r) { r[10][0] = '.', r[10][1] = '.'; }, nullptr,
     "lies on the map's edge"},
    {"start_on_wall", nullptr, [](nlohmann::json& d) { Object(d, "playerStartPos")["y"] = 13.5 * 128; },
     "playerStartPos (7, 5) is not on a whole-numbered road cell"},
    {"too_little_road", [](std::vector<std::string>& r) { r[6] = r[7] = std::string(26, '#'); }, nullptr,
     "free road cells, 90 needed"},
    {"camera_sees_void",
     [](std::vector<std::string>& r) { r.erase(r.begin(), r.begin() + 3); }, nullptr,
     "without a wall"},
    {"gate_without_flag", [](std::vector<std::string>& r) { r[6][10] = 'T'; }, nullptr, "object 'gateFlag' is missing"},
    {"gate_flag_behind_its_gate",
     [](std::vector<std::string>& r) { r[13][10] = 'T', r[14][10] = 'F'; }, nullptr,
     "the gate's flag (10, 4) cannot be reached while the gate is closed"},
    {"gate_on_an_enemy_loop", [](std::vector<std::string>& r) { r[6][16] = 'T', r[10][20] = 'F'; }, nullptr,
     "drives through the gate (16, 12)"},
    {"gate_on_a_wall", [](std::vector<std::string>& r) { r[10][20] = 'F'; },
     [](nlohmann::json& d) {
         nlohmann::json gate = Pixel(6, 11, 19);
         gate["name"] = "gate";
         Objects(d).push_back(gate);
     },
     "the gate (6, 11) is not on a whole-numbered road cell"},
    {"gate_flag_not_kept_free", [](std::vector<std::string>& r) { r[6][10] = 'T', r[10][20] = 'F'; },
     [](nlohmann::json& d) {
         auto& o = Objects(d);
         for (size_t i = o.size(); i-- > 0;)
             if (o[i]["name"] == "roadBlockTile" && o[i]["x"] == 20.5 * 128) o.erase(i);
     },
     "must be listed as roadBlockTiles"},
    {"one_way_into_a_dead_end", [](std::vector<std::string>& r) { r[13][9] = 'v'; }, nullptr,
     "the one-way arrows let the car into (9, 5) but never back to the start"},
    {"one_way_trap_behind_the_gate_side",
     [](std::vector<std::string>& r) { r[13][9] = '.', r[14][9] = 'v', r[13][10] = 'T', r[10][20] = 'F'; }, nullptr,
     "let the car into (9, 4) but never back to the start"},
    {"one_way_trap_while_the_gate_is_shut",
     [](std::vector<std::string>& r) {
         // Down the arrow at (9, 5) into a pocket whose only other way out is the gate at (10, 5).
         r[13][9] = 'v', r[14][9] = '.', r[14][10] = '.', r[13][10] = 'T', r[10][20] = 'F';
     },
     nullptr, "let the car into (9, 4) but never back to the start while the gate is shut"},
    {"one_way_trap_behind_the_gate",
     [](std::vector<std::string>& r) {
         // Through the gate at (9, 5) and down the arrow at (9, 4) into a dead end.
         r[13][9] = 'T', r[14][9] = 'v', r[15][9] = '.', r[10][20] = 'F';
     },
     nullptr, "let the car into (9, 3) but never back to the start"},
    {"two_one_ways_on_one_cell", [](std::vector<std::string>& r) { r[6][10] = '>'; },
     [](nlohmann::json& d) { Objects(d).push_back(Object(d, "oneWay")); }, "shares its cell with another"},
    {"one_way_on_the_block_cell", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json arrow = Object(d, "blockTile");
         arrow["name"] = "oneWay";
         arrow["properties"] = {{{"name", "direction"}, {"type", "string"}, {"value", "left"}}};
         Objects(d).push_back(arrow);
     },
     "the one-way arrow (4, 10) is not on a whole-numbered road cell"},
    {"one_way_on_the_start", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json arrow = Object(d, "playerStartPos");
         arrow["name"] = "oneWay";
         arrow["properties"] = {{{"name", "direction"}, {"type", "string"}, {"value", "up"}}};
         Objects(d).push_back(arrow);
         Objects(d).push_back(Pixel(7, 6, 19));
         Objects(d).back()["name"] = "roadBlockTile";
     },
     "stands on the start, the parking, the gate or its flag"},
    {"one_way_on_a_wall", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json arrow = Pixel(6, 11, 19);
         arrow["name"] = "oneWay";
         arrow["properties"] = {{{"name", "direction"}, {"type", "string"}, {"value", "up"}}};
         Objects(d).push_back(arrow);
     },
     "the one-way arrow (6, 11) is not on a whole-numbered road cell"},
    {"one_way_not_kept_free", [](std::vector<std::string>& r) { r[6][10] = '>'; },
     [](nlohmann::json& d) {
         auto& o = Objects(d);
         for (size_t i = o.size(); i-- > 0;)
             if (o[i]["name"] == "roadBlockTile" && o[i]["x"] == 10.5 * 128) o.erase(i);
     },
     "must be listed as a roadBlockTile"},
    {"one_way_sideways", [](std::vector<std::string>& r) { r[6][10] = '>'; },
     [](nlohmann::json& d) { Object(d, "oneWay")["properties"][0]["value"] = "sideways"; },
     "has the unknown direction \"sideways\""},
    {"one_way_without_way", [](std::vector<std::string>& r) { r[6][10] = '>'; },
     [](nlohmann::json& d) { Object(d, "oneWay").erase("properties"); }, "has no direction"},
    {"one_way_on_the_parking", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json arrow = Object(d, "EndLevel");
         arrow["name"] = "oneWay";
         arrow["properties"] = {{{"name", "direction"}, {"type", "string"}, {"value", "left"}}};
         Objects(d).push_back(arrow);
     },
     "stands on the start, the parking, the gate or its flag"},
    // Smoke cans; (17, 10) lies on the enemy's round, (10, 12) off it.
    {"smoke_off_the_rounds", [](std::vector<std::string>& r) { r[6][10] = 'K'; }, nullptr,
     "the smoke can (10, 12) lies on no enemy's round"},
    {"smoke_beside_the_start", [](std::vector<std::string>& r) { r[12][8] = 'K'; }, nullptr,
     "the smoke can (8, 6) lies fewer than 3 road steps from the start"},
    {"smoke_on_a_wall", nullptr,
     [](nlohmann::json& d) {
         Objects(d).push_back(Pixel(6, 11, 19));
         Objects(d).back()["name"] = "smoke";
     },
     "the smoke can (6, 11) is not on a whole-numbered road cell"},
    {"smoke_off_the_cell_middle", nullptr,
     [](nlohmann::json& d) {
         Objects(d).push_back(Pixel(17, 10, 19));
         Objects(d).back()["name"] = "smoke";
         Objects(d).back()["x"] = 17.8 * 128;
     },
     "is not on a whole-numbered road cell"},
    {"smoke_not_kept_free", [](std::vector<std::string>& r) { r[8][17] = 'K'; },
     [](nlohmann::json& d) {
         auto& o = Objects(d);
         for (size_t i = o.size(); i-- > 0;)
             if (o[i]["name"] == "roadBlockTile" && o[i]["x"] == 17.5 * 128) o.erase(i);
     },
     "the smoke can (17, 10) must be listed as a roadBlockTile"},
    {"two_smokes_on_one_cell", [](std::vector<std::string>& r) { r[8][17] = 'K'; },
     [](nlohmann::json& d) { Objects(d).push_back(Object(d, "smoke")); }, "shares its cell with another"},
    {"smoke_on_an_arrow", [](std::vector<std::string>& r) { r[8][17] = '>'; },
     [](nlohmann::json& d) {
         nlohmann::json can = Object(d, "oneWay");
         can["name"] = "smoke";
         can.erase("properties");
         Objects(d).push_back(can);
     },
     "stands on the parking, the gate, its flag, an arrow or a bridge"},
    {"smoke_on_a_bridge", [](std::vector<std::string>& r) { r[8][17] = '='; },
     [](nlohmann::json& d) { AddObject(d, "smoke", 17, 10); }, "the smoke can (17, 10) stands on the parking, the gate"},
    {"smoke_on_the_parking", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json can = Object(d, "EndLevel");
         can["name"] = "smoke";
         Objects(d).push_back(can);
     },
     "the smoke can (2, 10) stands on the parking"},
    {"smoke_on_the_block_cell", nullptr, [](nlohmann::json& d) { AddObject(d, "smoke", 4, 10); },
     "the smoke can (4, 10) is not on a whole-numbered road cell"},
    {"smoke_on_the_gate_flag", [](std::vector<std::string>& r) { r[6][10] = 'T', r[8][17] = 'F'; },
     [](nlohmann::json& d) { AddObject(d, "smoke", 17, 10); }, "the smoke can (17, 10) stands on the parking, the gate, its flag"},
    {"smoke_inside_the_parking", nullptr,
     [](nlohmann::json& d) {
         // The bay's cell before the goal: the car gets there only once the parking is open.
         Objects(d).push_back(Pixel(3, 10, 19));
         Objects(d).back()["name"] = "smoke";
     },
     "the smoke can (3, 10) cannot be reached from the start"},
    {"smoke_outside_the_map", nullptr,
     [](nlohmann::json& d) {
         Objects(d).push_back(Pixel(40, 10, 19));
         Objects(d).back()["name"] = "smoke";
     },
     "smoke 1 (40, 10) lies outside the map"},
    {"too_many_smokes", [](std::vector<std::string>& r) { r[8][17] = 'K'; },
     [](nlohmann::json& d) {
         const nlohmann::json can = Object(d, "smoke");
         for (int i = 1; i < 17; ++i) Objects(d).push_back(can);
     },
     "17 smoke cans, at most 16"},
    {"too_many_enemies", nullptr,
     [](nlohmann::json& d) {
         const nlohmann::json enemy = Object(d, "enemy");
         for (int i = 1; i < 5001; ++i) Objects(d).push_back(enemy);
     },
     "5001 enemies, at most 32"},
    {"too_many_waypoints", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json& line = Object(d, "enemy")["polyline"];
         line = nlohmann::json::array();
         for (int k = 0; k < 100000; ++k) line.push_back({{"x", k % 2 ? 512 : 0}, {"y", 0}});
     },
     "enemy 1 has 100000 waypoints, at most 256"},
    {"enemy_too_fast", nullptr, [](nlohmann::json& d) { Object(d, "enemy")["properties"][0]["value"] = 1e300; },
     "enemy 1's speed inf is not between 0 and 20"},
    {"enemy_fast_but_finite", nullptr, [](nlohmann::json& d) { Object(d, "enemy")["properties"][0]["value"] = 21; },
     "enemy 1's speed 21 is not between 0 and 20"},
    {"start_far_outside", nullptr, [](nlohmann::json& d) { Object(d, "playerStartPos")["x"] = 1e300; },
     "playerStartPos (inf, 6) lies outside the map"},
    {"waypoint_outside", nullptr, [](nlohmann::json& d) { Object(d, "enemy")["polyline"][1] = {{"x", -1e9}, {"y", 0}}; },
     "enemy 1 waypoint 2 "},
    {"narrow_road", [](std::vector<std::string>& r) {
         for (auto& row : r) row.replace(17, 7, std::string(7, '#'));
     }, nullptr, "the road spans 15 columns, fewer than 16"},
    // The file's own form: header, chapter, layers and objects.
    {"not_orthogonal", nullptr, [](nlohmann::json& d) { d["orientation"] = "isometric"; }, "the map is not orthogonal"},
    {"infinite_map", nullptr, [](nlohmann::json& d) { d["infinite"] = true; }, "infinite maps are not supported"},
    {"no_map_height", nullptr, [](nlohmann::json& d) { d.erase("height"); }, "the map has no number 'height'"},
    {"zero_width", nullptr, [](nlohmann::json& d) { d["width"] = 0; }, "the map size is not a positive whole number"},
    {"zero_height", nullptr, [](nlohmann::json& d) { d["height"] = 0; }, "the map size is not a positive whole number"},
    {"fractional_width", nullptr, [](nlohmann::json& d) { d["width"] = 25.5; }, "not a positive whole number"},
    {"fractional_height", nullptr, [](nlohmann::json& d) { d["height"] = 18.5; }, "not a positive whole number"},
    {"width_256_is_allowed", nullptr, [](nlohmann::json& d) { d["width"] = 256; },
     "layer 'RoadMap' is not the size of the map"},
    {"height_257", nullptr, [](nlohmann::json& d) { d["height"] = 257; }, "larger than 256 cells on a side"},
    {"zero_tile_width", nullptr, [](nlohmann::json& d) { d["tilewidth"] = 0; }, "the tile size is not positive"},
    {"zero_tile_height", nullptr, [](nlohmann::json& d) { d["tileheight"] = 0; }, "the tile size is not positive"},
    {"chapter_not_whole", nullptr, [](nlohmann::json& d) { d["properties"][0]["value"] = 1.5; },
     "the chapter property is not a whole number"},
    {"chapter_past_the_last", nullptr, [](nlohmann::json& d) { d["properties"][0]["value"] = 3; },
     "neither a 'chapter' property from 0 to 2"},
    {"chapter_below_the_first", nullptr, [](nlohmann::json& d) { d["properties"][0]["value"] = -1; },
     "neither a 'chapter' property from 0 to 2"},
    {"base64_layer", nullptr, [](nlohmann::json& d) { d["layers"][1]["encoding"] = "base64"; },
     "layer 'Walls' is not stored as a plain array"},
    {"layer_narrower", nullptr, [](nlohmann::json& d) { d["layers"][2]["width"] = 25; },
     "layer 'Props' is not the size of the map"},
    {"layer_lower", nullptr, [](nlohmann::json& d) { d["layers"][2]["height"] = 18; },
     "layer 'Props' is not the size of the map"},
    {"layer_short", nullptr, [](nlohmann::json& d) { d["layers"][0]["data"].erase(0); },
     "layer 'RoadMap' does not hold 494 cells"},
    {"cell_not_a_gid", nullptr, [](nlohmann::json& d) { d["layers"][1]["data"][3] = -2; },
     "layer 'Walls' holds a cell that is not a gid"},
    {"no_object_list", nullptr, [](nlohmann::json& d) { d["layers"][3].erase("objects"); },
     "object layer 'Objects' has no objects"},
    {"object_not_an_object", nullptr, [](nlohmann::json& d) { Objects(d).push_back(5); },
     "an entry of 'Objects' is not an object"},
    {"two_barriers", nullptr, [](nlohmann::json& d) { Objects(d).push_back(Object(d, "barrier")); },
     "object 'barrier' appears more than once"},
    {"object_without_x", nullptr, [](nlohmann::json& d) { Object(d, "barrier").erase("x"); },
     "object 'barrier' has no number 'x'"},
    {"object_x_in_words", nullptr, [](nlohmann::json& d) { Object(d, "barrier")["x"] = "512"; },
     "object 'barrier' has no number 'x'"},
    {"top_level_list", nullptr, nullptr, "not a Tiled map (the top level is not an object)", "[1, 2]"},
    {"objects_not_a_list", nullptr, [](nlohmann::json& d) { d["layers"][3]["objects"] = 5; },
     "object layer 'Objects' has no objects"},
    {"no_start", nullptr, [](nlohmann::json& d) { DropObjects(d, "playerStartPos"); },
     "object 'playerStartPos' is missing"},
    {"no_block_tile", nullptr, [](nlohmann::json& d) { DropObjects(d, "blockTile"); }, "object 'blockTile' is missing"},
    {"enemy_with_an_empty_line", nullptr, [](nlohmann::json& d) { Object(d, "enemy")["polyline"] = nlohmann::json::array(); },
     "has no waypoints"},
    {"two_flags", [](std::vector<std::string>& r) { r[6][10] = 'T', r[10][20] = 'F'; },
     [](nlohmann::json& d) { Objects(d).push_back(Object(d, "gateFlag")); },
     "at most one 'gate' and one 'gateFlag'"},
    // The tileset: its entries and the names of its tiles.
    {"no_tilesets", nullptr, [](nlohmann::json& d) { d["tilesets"] = nlohmann::json::array(); }, "no tilesets"},
    {"tileset_without_firstgid", nullptr, [](nlohmann::json& d) { d["tilesets"][0].erase("firstgid"); },
     "tileset entry without a firstgid"},
    {"tileset_source_a_number", nullptr, [](nlohmann::json& d) { d["tilesets"][0]["source"] = 5; },
     "tileset source is not a path"},
    {"tileset_tiles_not_a_list", nullptr, [](nlohmann::json& d) { d["tilesets"][0]["tiles"] = 5; },
     "tileset has no named tiles"},
    {"tile_without_an_id", nullptr, [](nlohmann::json& d) { d["tilesets"][0]["tiles"][2].erase("id"); },
     "tileset tile without an id"},
    {"tile_without_a_name", nullptr, [](nlohmann::json& d) { d["tilesets"][0]["tiles"][2].erase("type"); },
     "tile 2 has no name"},
    // What the level holds: tiles, road, parking, gate and decorations.
    {"tiles_of_another_chapter", nullptr, [](nlohmann::json& d) { d["properties"][0]["value"] = 1; },
     "holds tile 'road_town', not one of chapter desert"},
    {"road_on_the_bottom_edge", [](std::vector<std::string>& r) { r[18][10] = '.'; }, nullptr,
     "road cell (10, 0) lies on the map's edge"},
    {"road_on_the_top_edge", [](std::vector<std::string>& r) { r[0][10] = '.'; }, nullptr,
     "road cell (10, 18) lies on the map's edge"},
    {"road_on_the_right_edge", [](std::vector<std::string>& r) { r[10][25] = '.'; }, nullptr,
     "road cell (25, 8) lies on the map's edge"},
    {"road_under_a_wall", nullptr, [](nlohmann::json& d) { d["layers"][1]["data"][10 * 26 + 10] = 2; },
     "road cell (10, 8) is under a wall tile"},
    {"no_road", nullptr, [](nlohmann::json& d) { d["layers"][0]["data"] = std::vector<int>(26 * 19, 0); },
     "the RoadMap layer has no road"},
    {"corner_neither_road_nor_wall", nullptr, [](nlohmann::json& d) { d["layers"][1]["data"][18 * 26] = 0; },
     "cell (0, 0) has neither road nor wall"},
    {"block_cell_on_a_wall", nullptr, [](nlohmann::json& d) { Object(d, "blockTile").update(Pixel(4, 11, 19)); },
     "blockTile (4, 11) is not a road cell"},
    {"block_cell_holds_a_wall", nullptr, [](nlohmann::json& d) { d["layers"][1]["data"][8 * 26 + 4] = 2; },
     "the Walls tile at blockTile is 'wall_town_0', not a block tile"},
    {"block_cell_unlisted", nullptr,
     [](nlohmann::json& d) {
         auto& o = Objects(d);
         for (size_t i = o.size(); i-- > 0;)
             if (o[i]["name"] == "roadBlockTile" && o[i]["x"] == 4.5 * 128) o.erase(i);
     },
     "blockTile (4, 10) is not listed as a roadBlockTile"},
    {"barrier_off_the_block_cell", nullptr, [](nlohmann::json& d) { Object(d, "barrier").update(Pixel(5, 10, 19)); },
     "the barrier (5, 10) does not stand on blockTile"},
    {"first_road_block_on_a_wall", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json b = Pixel(4, 11, 19);
         b["name"] = "roadBlockTile";
         Objects(d).insert(Objects(d).begin(), b);
     },
     "roadBlockTile (4, 11) is not a whole-numbered road cell"},
    {"goal_on_a_wall", nullptr, [](nlohmann::json& d) { Object(d, "EndLevel").update(Pixel(2, 11, 19)); },
     "EndLevel (2, 11) is not on a road cell"},
    {"parking_shut_for_good", [](std::vector<std::string>& r) { r[8][3] = '#'; }, nullptr,
     "the parking cannot be reached once it is opened"},
    {"gate_flag_on_a_wall", [](std::vector<std::string>& r) { r[6][10] = 'T'; },
     [](nlohmann::json& d) {
         nlohmann::json flag = Pixel(6, 11, 19);
         flag["name"] = "gateFlag";
         Objects(d).push_back(flag);
     },
     "the gate's flag (6, 11) is not on a whole-numbered road cell"},
    {"gate_on_the_start", [](std::vector<std::string>& r) { r[10][20] = 'F'; },
     [](nlohmann::json& d) {
         nlohmann::json gate = Pixel(7, 6, 19);
         gate["name"] = "gate";
         Objects(d).push_back(gate);
     },
     "the gate stands on the start or the parking"},
    {"decoration_on_the_road", nullptr, [](nlohmann::json& d) { d["layers"][2]["data"][10 * 26 + 10] = 4; },
     "decoration at (10, 8) is not on a wall cell"},
    {"enemy_next_to_the_start", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json& enemy = Object(d, "enemy");
         enemy.update(Pixel(8, 6, 19));
         enemy["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 640}, {"y", 0}}, {{"x", 640}, {"y", -256}},
                              {{"x", 128}, {"y", -256}}, {{"x", 128}, {"y", 0}}};
     },
     "enemy 1 drives within 1 cells of the start"},
    {"enemy_standing_still", nullptr, [](nlohmann::json& d) { Object(d, "enemy")["properties"][0]["value"] = 0; },
     "enemy 1 has no positive speed"},
    {"enemy_with_one_waypoint", nullptr,
     [](nlohmann::json& d) { Object(d, "enemy")["polyline"] = {{{"x", 0}, {"y", 0}}}; },
     "enemy 1 has fewer than two waypoints"},
    {"start_inside_the_parking", nullptr, [](nlohmann::json& d) { Object(d, "playerStartPos").update(Pixel(3, 10, 19)); },
     "playerStartPos (3, 10) is inside the parking"},
    // Positions on the map's outer edge (half a cell past the outer cells) are outside.
    {"goal_past_the_left_edge", nullptr, [](nlohmann::json& d) { Object(d, "EndLevel")["x"] = 0; },
     "EndLevel (-0.5, 10) lies outside the map"},
    {"goal_past_the_right_edge", nullptr, [](nlohmann::json& d) { Object(d, "EndLevel")["x"] = 26 * 128; },
     "EndLevel (25.5, 10) lies outside the map"},
    {"barrier_past_the_bottom_edge", nullptr, [](nlohmann::json& d) { Object(d, "barrier")["y"] = 19 * 128; },
     "the barrier (4, -0.5) lies outside the map"},
    {"barrier_past_the_top_edge", nullptr, [](nlohmann::json& d) { Object(d, "barrier")["y"] = 0; },
     "the barrier (4, 18.5) lies outside the map"},
    {"first_road_block_outside", nullptr,
     [](nlohmann::json& d) {
         nlohmann::json b = Pixel(4, 40, 19);
         b["name"] = "roadBlockTile";
         Objects(d).insert(Objects(d).begin(), b);
     },
     "roadBlockTile 1 (4, 40) lies outside the map"},
    {"gate_and_flag_outside", [](std::vector<std::string>& r) { r[6][10] = 'T', r[10][20] = 'F'; },
     [](nlohmann::json& d) {
         Object(d, "gate")["x"] = -1280;
         Object(d, "gateFlag")["x"] = -1280;
     },
     "the gate (-10.5, 12) lies outside the map; the gate's flag (-10.5, 8) lies outside the map"},
    {"flag_without_gate", [](std::vector<std::string>& r) { r[10][20] = 'F'; }, nullptr, "object 'gate' is missing"},
    {"two_gates", [](std::vector<std::string>& r) { r[6][10] = 'T', r[10][20] = 'F'; },
     [](nlohmann::json& d) { Objects(d).push_back(Object(d, "gate")); },
     "at most one 'gate' and one 'gateFlag'"},
    {"enemy_speed_in_words", nullptr, [](nlohmann::json& d) { Object(d, "enemy")["properties"][0]["value"] = "fast"; },
     "speed is not a number"},
    {"enemy_without_waypoints", nullptr, [](nlohmann::json& d) { Object(d, "enemy").erase("polyline"); },
     "has no waypoints"},
    {"bridge_at_a_junction", [](std::vector<std::string>& r) { r[6][7] = '='; }, nullptr,
     "the bridge (7, 12) does not span a straight stretch of road"},
    {"bridge_on_a_wall", nullptr, [](nlohmann::json& d) { AddObject(d, "bridge", 6, 11); },
     "the bridge (6, 11) is not on a whole-numbered road cell"},
    {"bridge_not_kept_free", nullptr, [](nlohmann::json& d) { AddObject(d, "bridge", 16, 12); },
     "the bridge (16, 12) must be listed as a roadBlockTile"},
    {"bridge_on_an_arrow", [](std::vector<std::string>& r) { r[6][10] = '>'; },
     [](nlohmann::json& d) { AddObject(d, "bridge", 10, 12); }, "the bridge (10, 12) stands on the start, the parking"},
    {"bridge_on_the_gate", [](std::vector<std::string>& r) { r[6][10] = 'T', r[10][20] = 'F'; },
     [](nlohmann::json& d) { AddObject(d, "bridge", 10, 12); }, "the bridge (10, 12) stands on the start, the parking, the gate"},
    {"bridge_on_the_gates_flag", [](std::vector<std::string>& r) { r[6][10] = 'T', r[10][20] = 'F'; },
     [](nlohmann::json& d) { AddObject(d, "bridge", 20, 8); }, "the bridge (20, 8) stands on the start, the parking, the gate"},
    {"bridge_on_the_start", nullptr, [](nlohmann::json& d) { AddObject(d, "bridge", 7, 6); AddObject(d, "roadBlockTile", 7, 6); },
     "the bridge (7, 6) stands on the start"},
    {"two_bridges_on_one_cell", [](std::vector<std::string>& r) { r[6][16] = '='; },
     [](nlohmann::json& d) { AddObject(d, "bridge", 16, 12); }, "the bridge (16, 12) shares its cell with another"},
    {"bridge_where_the_car_never_comes",
     // Below the arrow at (9, 5), which lets the car out upward but never in, the bridge at (9, 4) over a dead end.
     [](std::vector<std::string>& r) { r[13][9] = '^', r[14][9] = '=', r[15][9] = '.'; }, nullptr,
     "the bridge (9, 4) lies where the car never comes"},
    {"too_many_bridges", nullptr,
     [](nlohmann::json& d) {
         for (int i = 0; i < 17; ++i) AddObject(d, "bridge", 6, 12);
     },
     "17 bridges, at most 16"},
    {"block_cell_without_closing_tile", nullptr, [](nlohmann::json& d) { d["layers"][1]["data"][8 * 26 + 4] = 0; },
     "no closing tile in layer 'Walls' at blockTile (4, 10)"},
};

class LevelFaultTest : public testing::TestWithParam<Fault> {};

TEST_P(LevelFaultTest, IsRefusedNamingTheFileAndTheFault) {
    const Fault& f = GetParam();
    std::vector<std::string> rows = kLevel;
    if (f.rows) f.rows(rows);
    nlohmann::json doc = LevelJson(rows, kLoop);
    if (f.doc) f.doc(doc);
    std::string file = std::string(f.name) + ".json";
    std::string path = WriteFile(file, f.text ? f.text : doc.dump());
    LevelMapReport report = LevelMapValidator::ValidateFile(path);
    EXPECT_FALSE(report.Passed());
    std::string line = report.Line();
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_NE(line.find(f.says), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Table, LevelFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& i) { return std::string(i.param.name); });

TEST(LevelValidator, HandmadeLevelPasses) {
    LevelMapReport report = LevelMapValidator::ValidateFile(WriteFile("good.json", LevelJson(kLevel, kLoop).dump()));
    EXPECT_TRUE(report.Passed()) << report.Line();
    EXPECT_EQ(report.roadCells, 109);
    EXPECT_EQ(report.freeCells, 106);
    EXPECT_EQ(report.parkingSteps, 9);  // from (7, 6) up column 7 to row 10 (4), left to (2, 10) (5)
    EXPECT_EQ(report.width, 26);
    EXPECT_EQ(report.height, 19);
    EXPECT_EQ(report.chapter, 0);
    EXPECT_EQ(report.enemies, 1);
    EXPECT_EQ(report.fastestEnemy, 2);
    EXPECT_GT(report.routePassRate, 0) << "the route was driven";
}

TEST(LevelValidator, ARoadBlockCellListedTwiceTakesOneCell) {
    nlohmann::json doc = LevelJson(kLevel, kLoop);
    Objects(doc).push_back(Object(doc, "roadBlockTile"));
    LevelMapReport report = LevelMapValidator::ValidateFile(WriteFile("twice.json", doc.dump()));
    EXPECT_EQ(report.freeCells, 106) << report.Line();
}

TEST(LevelValidator, LaterChaptersNeedTheRouteToFitLessOften) {
    struct Case { int chapter; double rate; };
    for (const Case& c : {Case{-1, 0.95}, Case{0, 0.95}, Case{1, 0.88}, Case{2, 0.80}, Case{7, 0.80}})
        EXPECT_DOUBLE_EQ(LevelMapValidator::RequiredPassRate(c.chapter), c.rate) << "chapter " << c.chapter;
    LevelMapReport report = LevelMapValidator::ValidateFile(WriteFile("good.json", LevelJson(kLevel, kLoop).dump()));
    EXPECT_DOUBLE_EQ(report.requiredPassRate, 0.95);
}

TEST(LevelValidator, ATilesNameMayComeFromItsNamePropertyClassOrPicture) {
    nlohmann::json doc = LevelJson(kLevel, kLoop);
    auto& tiles = doc["tilesets"][0]["tiles"];
    tiles[0].erase("type");
    tiles[0]["properties"] = {{{"name", "name"}, {"type", "string"}, {"value", "road_town"}}};
    tiles[1].erase("type");
    tiles[1]["class"] = "wall_town_0";
    tiles[2].erase("type");
    tiles[2]["image"] = "png/block_town.png";
    LevelMapReport report = LevelMapValidator::ValidateFile(WriteFile("named.json", doc.dump()));
    EXPECT_TRUE(report.Passed()) << report.Line();
}

TEST(LevelValidator, LayersInsideAGroupAndCsvLayersNamedSoAreRead) {
    nlohmann::json doc = LevelJson(kLevel, kLoop);
    doc["layers"][0]["encoding"] = "csv";
    nlohmann::json group = {{"type", "group"}, {"name", "Ground"}, {"layers", {doc["layers"][1], doc["layers"][2]}}};
    doc["layers"] = {doc["layers"][0], group, doc["layers"][3]};
    LevelMapReport report = LevelMapValidator::ValidateFile(WriteFile("grouped.json", doc.dump()));
    EXPECT_TRUE(report.Passed()) << report.Line();
}

TEST(LevelValidator, AGateWithItsFlagIsReadAndPasses) {
    std::vector<std::string> rows = kLevel;
    rows[6][10] = 'T';    // (10, 12)
    rows[10][20] = 'F';   // (20, 8)
    const std::string path = WriteFile("gated.json", LevelJson(rows, kLoop).dump());
    LevelMapReport report = LevelMapValidator::ValidateFile(path);
    EXPECT_TRUE(report.Passed()) << report.Line();
    EXPECT_EQ(report.freeCells, 104) << "neither the gate nor its flag takes an item";
    LevelMap map = LevelMap::Load(path);
    ASSERT_TRUE(map.hasGate);
    EXPECT_EQ(map.gate, Vec3(10, 12));
    EXPECT_EQ(map.gateFlag, Vec3(20, 8));
}

TEST(LevelValidator, OneWayArrowsAreReadAndPass) {
    std::vector<std::string> rows = kLevel;
    rows[7][9] = '^';     // (9, 11): between the top road and the one below
    rows[10][12] = '<';   // (12, 8)
    const std::string path = WriteFile("arrows.json", LevelJson(rows, kLoop).dump());
    LevelMapReport report = LevelMapValidator::ValidateFile(path);
    EXPECT_TRUE(report.Passed()) << report.Line();
    EXPECT_EQ(report.freeCells, 104) << "no item covers an arrow";
    LevelMap map = LevelMap::Load(path);
    ASSERT_EQ(map.oneWays.size(), 2u);
    EXPECT_EQ(map.oneWays[0].cell, Vec3(9, 11));
    EXPECT_EQ(map.oneWays[0].direction, 1);
    EXPECT_EQ(map.oneWays[1].cell, Vec3(12, 8));
    EXPECT_EQ(map.oneWays[1].direction, 2);
    // The grid's searches drive them one way only: up the arrow's cell, never down it.
    LevelMapGrid grid(map);
    const int below = grid.Cell(9, 10), arrow = grid.Cell(9, 11), above = grid.Cell(9, 12);
    EXPECT_TRUE(grid.ArrowsAllow(below, arrow));
    EXPECT_TRUE(grid.ArrowsAllow(arrow, above));
    EXPECT_FALSE(grid.ArrowsAllow(above, arrow));
    EXPECT_FALSE(grid.ArrowsAllow(arrow, below));
    EXPECT_EQ(grid.Distances(above, false)[size_t(below)], 6) << "round by (7, 11) or (11, 11)";
    EXPECT_EQ(grid.DistancesTo(above, false)[size_t(below)], 2) << "straight up";
    std::vector<std::string> rightward = kLevel;
    rightward[10][12] = '>';
    const LevelMapGrid other(LevelMap::Load(WriteFile("rightward.json", LevelJson(rightward, kLoop).dump())));
    EXPECT_FALSE(other.ArrowsAllow(other.Cell(13, 8), other.Cell(12, 8))) << "into an arrow pointing right from its right";
    // Across: into the arrow pointing left from its right, never from its left, and out of it leftward only.
    const int left = grid.Cell(11, 8), across = grid.Cell(12, 8), right = grid.Cell(13, 8);
    EXPECT_TRUE(grid.ArrowsAllow(right, across));
    EXPECT_TRUE(grid.ArrowsAllow(across, left));
    EXPECT_FALSE(grid.ArrowsAllow(left, across));
    EXPECT_FALSE(grid.ArrowsAllow(across, right));
}

TEST(LevelValidator, SmokeCansAreReadAndPass) {
    std::vector<std::string> rows = kLevel;
    rows[8][17] = 'K';    // (17, 10), on the enemy's round between its waypoints
    rows[6][18] = 'K';    // (18, 12)
    const std::string path = WriteFile("smoke.json", LevelJson(rows, kLoop).dump());
    LevelMapReport report = LevelMapValidator::ValidateFile(path);
    EXPECT_TRUE(report.Passed()) << report.Line();
    EXPECT_EQ(report.freeCells, 104) << "no item covers a can";
    const LevelMap map = LevelMap::Load(path);
    ASSERT_EQ(map.smokes.size(), 2u);
    EXPECT_EQ(map.smokes[0], Vec3(18, 12));
    EXPECT_EQ(map.smokes[1], Vec3(17, 10));
    // The cells the enemy drives over: its whole round, corners and the road between them, nothing else.
    const LevelMapGrid grid(map);
    const std::vector<bool> round = grid.EnemyCells(map);
    int cells = 0;
    for (bool on : round) cells += on;
    EXPECT_EQ(cells, 12) << "5 along each long side, 1 between on each short side";
    for (auto [x, y] : std::vector<std::pair<int, int>>{{15, 10}, {17, 10}, {19, 11}, {16, 12}})
        EXPECT_TRUE(round[size_t(grid.Cell(x, y))]) << x << "," << y;
    EXPECT_FALSE(round[size_t(grid.Cell(17, 11))]);
    EXPECT_FALSE(round[size_t(grid.Cell(14, 10))]);
}

TEST(LevelValidator, BridgesAreReadAndPass) {
    std::vector<std::string> rows = kLevel;
    rows[6][16] = '=';    // (16, 12): on the enemy's round
    rows[6][10] = '=';    // (10, 12)
    const std::string path = WriteFile("bridges.json", LevelJson(rows, kLoop).dump());
    LevelMapReport report = LevelMapValidator::ValidateFile(path);
    EXPECT_TRUE(report.Passed()) << report.Line();
    EXPECT_EQ(report.freeCells, 104) << "no item covers a bridge";
    const LevelMap map = LevelMap::Load(path);
    EXPECT_EQ(map.bridges, (std::vector<Vec3>{{10, 12, 0}, {16, 12, 0}}));
    // Beside a gate and its flag as well.
    rows[6][10] = 'T';
    rows[10][20] = 'F';
    const LevelMapReport gated = LevelMapValidator::ValidateFile(WriteFile("bridges_gate.json", LevelJson(rows, kLoop).dump()));
    EXPECT_TRUE(gated.Passed()) << gated.Line();
}

// A map from picture rows, road-block cells and start, without the file round trip.
LevelMap MapOf(const std::vector<std::string>& rows) {
    return LevelMap::Load(WriteFile("map.json", LevelJson(rows, kLoop).dump()));
}

TEST(LevelValidator, ABridgeSpansOnlyAStraightStretchOfRoad) {
    struct Case { const char* what; int x, y; bool straight; };
    const Case cases[] = {
        {"across, a wall two cells left", 6, 12, true},    {"across, a wall two cells right", 22, 12, true},
        {"across, side roads diagonally", 6, 10, true},    {"up and down", 5, 11, true},
        {"up and down, on the right", 23, 9, true},         {"across, by the bottom wall", 10, 6, true},
        {"up and down, over the bottom row", 23, 7, true},  {"a corner, top left", 5, 12, false},
        {"a corner, top right", 23, 12, false},             {"a T", 7, 12, false},
        {"a crossing", 7, 10, false},                       {"a dead end", 9, 5, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = kLevel;
        rows[size_t(18 - c.y)][size_t(c.x)] = '=';
        const LevelMapReport report = LevelMapValidator::ValidateForPlay(MapOf(rows));
        const bool refused = report.Line().find("does not span a straight stretch") != std::string::npos;
        EXPECT_EQ(refused, !c.straight) << c.what << ": " << report.Line();
        if (c.straight) {
            EXPECT_TRUE(report.Passed()) << c.what << ": " << report.Line();
        }
    }
}

TEST(LevelCamera, BoundsComeFromTheRoadAndNarrowAtRoadBlockCells) {
    LevelMap map = MapOf(kLevel);
    map.roadBlockTiles.clear();
    LevelMapCamera plain(map);
    EXPECT_EQ(plain.minX, 2 + 7.f);
    EXPECT_EQ(plain.maxX, 23 - 7.f);
    EXPECT_EQ(plain.minY, 6 + 1.f);
    EXPECT_EQ(plain.maxY, 12 - 1.f);
    struct Case { Vec3 block; float minX, maxX, minY, maxY; };
    const Case cases[] = {
        {Vec3(9, 10), 10, 16, 7, 11},   // x on MinX: MinX + 1
        {Vec3(16, 10), 9, 15, 7, 11},   // x on MaxX: MaxX - 1
        {Vec3(5, 7), 9, 16, 9, 11},     // y on MinY: MinY + 2
        {Vec3(5, 11), 9, 16, 7, 9},     // y on MaxY: MaxY - 2
        {Vec3(9, 7), 10, 16, 7, 11},    // x is tested first
        {Vec3(5, 10), 9, 16, 7, 11},    // no bound matches
    };
    for (const Case& c : cases) {
        map.roadBlockTiles = {c.block};
        LevelMapCamera cam(map);
        EXPECT_EQ(cam.minX, c.minX) << c.block.x << "," << c.block.y;
        EXPECT_EQ(cam.maxX, c.maxX) << c.block.x << "," << c.block.y;
        EXPECT_EQ(cam.minY, c.minY) << c.block.x << "," << c.block.y;
        EXPECT_EQ(cam.maxY, c.maxY) << c.block.x << "," << c.block.y;
    }
}

TEST(LevelCamera, VisibleCellsStopAtTheViewEdges) {
    LevelMap map = MapOf(kLevel);
    map.roadBlockTiles.clear();
    LevelMapCamera cam(map);  // x 9 to 16, y 7 to 11
    LevelMapCamera::Cells wide = cam.Visible(15.f / (21.f / 9));
    EXPECT_EQ(wide.minX, 2);   // view edge at 1.5 touches cell 1's edge only
    EXPECT_EQ(wide.maxX, 23);
    EXPECT_EQ(wide.minY, 4);   // 7 - 3.21
    EXPECT_EQ(wide.maxY, 14);
    LevelMapCamera::Cells tall = cam.Visible(15.f * 3 / 4);
    EXPECT_EQ(tall.minY, 1);   // 7 - 5.625
    EXPECT_EQ(tall.maxY, 17);
    LevelMapCamera::Cells nine = cam.Visible(9);
    EXPECT_EQ(nine.minY, 3) << "the view's edge at 2.5 only touches cell 2";
    EXPECT_EQ(nine.maxY, 15) << "and at 15.5 only cell 16";
}

// A corridor along y = 1 from x = 1 to x = length, start at 1, the parking's block cell at
// length - 1 and the goal at length.
LevelMap Corridor(int length) {
    LevelMap map;
    map.Resize(length + 2, 3);
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < 3; ++y) map.walls[size_t(map.Index(x, y))] = "wall_town_0";
    }
    for (int x = 1; x <= length; ++x) {
        map.road[size_t(map.Index(x, 1))] = "road_town";
        map.walls[size_t(map.Index(x, 1))] = "";
    }
    map.blockTile = map.barrier = Vec3(float(length - 1), 1);
    map.walls[size_t(map.Index(length - 1, 1))] = "block_town";
    map.goal = Vec3(float(length), 1);
    map.roadBlockTiles = {map.blockTile, map.goal};
    map.playerStartPos = Vec3(1, 1);
    return map;
}

TEST(LevelRoute, GreedyDriveCountsCellsAndClocks) {
    struct Case { int length; std::vector<int> flags, clocks; bool won; int steps, secondsLeft; };
    const Case cases[] = {
        // Nearest flag first, wherever it stands in the list: 1 -> 5 -> 10 -> goal 30.
        {30, {10, 5}, {}, true, 29, (198 - 29) / 3},
        // Flags by distance: 2, then 3, then on to the goal.
        {30, {3, 2}, {}, true, 29, (198 - 29) / 3},
        // 200 cells are more than 66 s at 3 cells/s; a clock on the way saves the run.
        // The run ends on the cell where the clock reaches zero.
        {201, {100}, {}, false, 198, 0},
        {201, {100}, {50}, true, 200, (198 + 15 - 200) / 3},
        // Exactly 66 s of driving is too late: the clock has run out on arrival.
        {199, {100}, {}, false, 198, 0},
        {198, {100}, {}, true, 197, 0},
    };
    for (const Case& c : cases) {
        LevelMap map = Corridor(c.length);
        LevelMapGrid grid(map);
        LevelMapRouteCheck route(map, grid);
        std::vector<int> flags, clocks;
        for (int x : c.flags) flags.push_back(grid.Cell(x, 1));
        for (int x : c.clocks) clocks.push_back(grid.Cell(x, 1));
        LevelMapRouteCheck::Drive d = route.DriveThrough(flags, clocks);
        EXPECT_EQ(d.won, c.won) << "length " << c.length;
        EXPECT_EQ(d.steps, c.steps) << "length " << c.length;
        if (c.won) {
            EXPECT_EQ(d.secondsLeft, c.secondsLeft) << "length " << c.length;
        }
    }
}

TEST(LevelRoute, AClosedGateIsPassedOnlyAfterItsFlag) {
    struct Case { const char* what; int gate, gateFlag; std::vector<int> flags; bool won; int steps; };
    const Case cases[] = {
        {"the gate's flag on the way: taken, then through", 5, 3, {8}, true, 29},
        {"a flag before the gate first, then its flag", 5, 3, {2, 8}, true, 29},
        {"the gate's flag behind its gate: stuck", 5, 7, {8}, false, 0},
        {"the parking behind the gate: its flag, taken on the way, opens it", 20, 3, {8}, true, 29},
        {"the parking behind the gate, its flag past the last flag", 20, 9, {8}, true, 29},
    };
    for (const Case& c : cases) {
        LevelMap map = Corridor(30);
        map.hasGate = true;
        map.gate = Vec3(float(c.gate), 1);
        map.gateFlag = Vec3(float(c.gateFlag), 1);
        LevelMapGrid grid(map);
        LevelMapRouteCheck route(map, grid);
        std::vector<int> flags;
        for (int x : c.flags) flags.push_back(grid.Cell(x, 1));
        LevelMapRouteCheck::Drive d = route.DriveThrough(flags, {});
        EXPECT_EQ(d.won, c.won) << c.what;
        EXPECT_EQ(d.steps, c.steps) << c.what;
    }
}

TEST(LevelRoute, PlacementsFollowTheItemRules) {
    LevelMap map = MapOf(kLevel);
    LevelMapGrid grid(map);
    LevelMapRouteCheck route(map, grid);
    std::vector<int> parking;
    for (const auto& b : map.roadBlockTiles) parking.push_back(grid.CellAt(b));
    std::mt19937_64 rng(3);
    std::set<size_t> flagCounts, clockCounts;
    for (int t = 0; t < 300; ++t) {
        std::vector<int> clocks;
        std::vector<int> flags = route.Place(rng, clocks);
        flagCounts.insert(flags.size());
        clockCounts.insert(clocks.size());
        std::set<int> cells(flags.begin(), flags.end());
        cells.insert(clocks.begin(), clocks.end());
        ASSERT_EQ(cells.size(), flags.size() + clocks.size()) << "two items share a cell";
        for (int c : cells) {
            ASSERT_TRUE(grid.IsRoad(c));
            ASSERT_EQ(std::count(parking.begin(), parking.end(), c), 0) << "item in the parking";
        }
    }
    EXPECT_EQ(flagCounts, (std::set<size_t>{8, 9, 10, 11}));
    EXPECT_EQ(clockCounts, (std::set<size_t>{7, 8, 9, 10, 11}));
}

TEST(LevelRoute, AFlagBehindTheStartIsFetchedFirstAndAClockCountsOnce) {
    LevelMap map = Corridor(30);
    map.playerStartPos = Vec3(10, 1);
    LevelMapGrid grid(map);
    LevelMapRouteCheck route(map, grid);
    struct Case { std::vector<int> flags, clocks; int steps, secondsLeft; };
    const Case cases[] = {
        {{8}, {}, 2 + 22, (198 - 24) / 3},
        // Back over the clock at 9 twice: it is taken the first time only.
        {{8, 20}, {9}, 2 + 12 + 10, (198 + 15 - 24) / 3},
    };
    for (const Case& c : cases) {
        std::vector<int> flags, clocks;
        for (int x : c.flags) flags.push_back(grid.Cell(x, 1));
        for (int x : c.clocks) clocks.push_back(grid.Cell(x, 1));
        const LevelMapRouteCheck::Drive d = route.DriveThrough(flags, clocks);
        EXPECT_TRUE(d.won);
        EXPECT_EQ(d.steps, c.steps) << c.flags.size() << " flags";
        EXPECT_EQ(d.secondsLeft, c.secondsLeft) << c.flags.size() << " flags";
    }
}

TEST(LevelRoute, RunSumsUpThePlacements) {
    // In a corridor every route ends at the goal having driven its whole length.
    LevelMap shortMap = Corridor(60);
    LevelMapGrid shortGrid(shortMap);
    LevelMapRouteCheck::Figures f = LevelMapRouteCheck(shortMap, shortGrid).Run(50, 9);
    EXPECT_EQ(f.trials, 50);
    EXPECT_DOUBLE_EQ(f.PassRate(), 1.0);
    EXPECT_DOUBLE_EQ(f.meanSeconds, 59.0 / 3);
    EXPECT_GT(f.meanSlack, 66 - 59.0 / 3);  // the clocks on the way add to the 66 s
    EXPECT_LT(f.meanSlack, 66 - 59.0 / 3 + 12 * 5) << "at most twelve clocks";
    // Far more than 66 s plus eleven clocks: never in time.
    LevelMap longMap = Corridor(700);
    LevelMapGrid longGrid(longMap);
    f = LevelMapRouteCheck(longMap, longGrid).Run(50, 9);
    EXPECT_EQ(f.PassRate(), 0.0);
    EXPECT_EQ(f.meanSlack, 0.0);
}

}  // namespace
}  // namespace mr
