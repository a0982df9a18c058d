// Reading level maps: coordinates from Tiled's rows and pixels to the game's cells, and the
// written form read back unchanged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapFormatError.h"
#include "levelmap/LevelMapTileset.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// A scratch folder for this test program's files.
fs::path Scratch() {
    // Unlike a folder emptied for each case, this one keeps its files between calls, so a test
    // that reuses a name overwrites the earlier file.
    fs::path dir = fs::temp_directory_path() / ("levelmap_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Writes `doc` as a file and returns its path.
std::string WriteJson(const std::string& name, const nlohmann::json& doc) {
    std::string path = (Scratch() / name).string();
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // caller loads it.
    std::ofstream(path) << doc.dump(1);
    return path;
}

// A 4 x 3 map made by hand: an inline "desert" tileset, one tile in each layer, and each kind
// of object placed as a point, a box, a tile object and a polyline.
nlohmann::json TinyMap() {
    auto point = [](const char* name, double x, double y) {
        return nlohmann::json{{"name", name}, {"point", true}, {"x", x}, {"y", y}};
    };
    // `data` lists 4 x 3 = 12 gids row by row from the top, 0 meaning no tile.
    auto layer = [](const char* name, std::vector<int> data) {
        return nlohmann::json{{"type", "tilelayer"}, {"name", name}, {"width", 4}, {"height", 3}, {"data", data}};
    };
    // Positions are pixels with y pointing down, on a map of 512 x 384 pixels with cells of 128. A
    // cell's centre is therefore 64 pixels in from its edges: (64, 320) is the middle of the
    // bottom-left cell.
    nlohmann::json objects = nlohmann::json::array({
        point("playerStartPos", 64, 320),
        {{"name", "EndLevel"}, {"x", 128}, {"y", 0}, {"width", 128}, {"height", 128}},
        {{"name", "barrier"}, {"gid", 3}, {"x", 256}, {"y", 384}, {"width", 128}, {"height", 128}},
        point("blockTile", 448, 320),
        point("roadBlockTile", 192, 192),
        {{"name", "enemy"}, {"x", 64}, {"y", 64},
         {"polyline", {{{"x", 0}, {"y", 0}}, {{"x", 256}, {"y", 0}}, {{"x", 256}, {"y", 128}}}},
         {"properties", {{{"name", "speed"}, {"type", "float"}, {"value", 2.5}}}}},
    });
    // A gid is firstgid plus the tile's id, so gids 1, 2 and 3 are ids 0, 1 and 2. Each of the
    // three tiles gets its name another way: from its type, from a "name" property, and from its
    // image's file name without folder and extension.
    return {
        {"orientation", "orthogonal"}, {"width", 4}, {"height", 3}, {"tilewidth", 128}, {"tileheight", 128},
        {"infinite", false},
        {"tilesets", {{{"firstgid", 1}, {"name", "desert"},
                       {"tiles", {{{"id", 0}, {"type", "road_desert"}},
                                  {{"id", 1}, {"properties", {{{"name", "name"}, {"value", "block_desert"}}}}},
                                  {{"id", 2}, {"image", "png/deco_desert_1.png"}}}}}}},
        {"layers", {layer("RoadMap", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                    layer("Walls", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}),
                    layer("Props", {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}),
                    {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}}}},
    };
}

TEST(LevelMapRead, TiledRowsBecomeGameRowsCountedFromTheBottom) {
    LevelMap map = LevelMap::Load(WriteJson("tiny.json", TinyMap()));
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 3);
    // Tiled row 0 is the top row, game y = 2; the last Tiled row is game y = 0.
    EXPECT_EQ(map.TileAt(map.road, 0, 2), "road_desert");
    // Entry 11 of the data is column 3 of Tiled row 2, so y = 3 - 1 - 2 = 0.
    EXPECT_EQ(map.TileAt(map.walls, 3, 0), "block_desert");
    // Entry 6 is column 2 of Tiled row 1, the middle row, which keeps its number: 3 - 1 - 1 = 1.
    EXPECT_EQ(map.TileAt(map.props, 2, 1), "deco_desert_1");
    // Counts the named cells over all three layers, so a gid of 0 read as a tile, or a tile placed
    // twice, would show up here.
    int filled = 0;
    for (const auto* layer : {&map.road, &map.walls, &map.props}) {
        for (const auto& name : *layer) filled += !name.empty();
    }
    EXPECT_EQ(filled, 3);
    EXPECT_EQ(map.chapter, 1);  // from the tileset's name
}

// With 3 rows of 128 pixels, a centre at pixel (px, py) becomes x = px / 128 - 0.5 and y = 2.5 -
// py / 128. The start at (64, 320) gives (0, 0), and the box from (128, 0) has its centre at (192,
// 64), which gives (1, 2).
TEST(LevelMapRead, ObjectPixelsBecomeCellCentres) {
    LevelMap map = LevelMap::Load(WriteJson("tiny.json", TinyMap()));
    EXPECT_EQ(map.playerStartPos, Vec3(0, 0));  // a point
    EXPECT_EQ(map.goal, Vec3(1, 2));            // a box's centre
    // Its y of 384 is the bottom edge, so the centre lies 64 pixels higher, at (320, 320). Taken
    // as a top-left corner it would land below the map.
    EXPECT_EQ(map.barrier, Vec3(2, 0));         // a tile object hangs from its bottom-left corner
    EXPECT_EQ(map.blockTile, Vec3(3, 0));
    EXPECT_EQ(map.blockTileName, "block_desert");
    ASSERT_EQ(map.roadBlockTiles.size(), 1u);
    EXPECT_EQ(map.roadBlockTiles[0], Vec3(1, 1));
    ASSERT_EQ(map.enemies.size(), 1u);
    EXPECT_FLOAT_EQ(map.enemies[0].speed, 2.5f);
    // Polyline points are offsets from the enemy's own position (64, 64). The last one, (256,
    // 128), is pixel (320, 192) and so cell (2, 1).
    EXPECT_EQ(map.enemies[0].waypoints, (std::vector<Vec3>{Vec3(0, 2), Vec3(2, 2), Vec3(2, 1)}));
}

TEST(LevelMapRead, ChapterPropertyWinsOverTheTileset) {
    nlohmann::json doc = TinyMap();
    // 2 differs from the 1 that the desert tileset gives, so the result tells which of the two was
    // used.
    doc["properties"] = {{{"name", "chapter"}, {"type", "int"}, {"value", 2}}};
    EXPECT_EQ(LevelMap::Load(WriteJson("chapter.json", doc)).chapter, 2);
}

TEST(LevelMapRead, TheChapterPropertyIsFoundAmongOthers) {
    nlohmann::json doc = TinyMap();
    doc["properties"] = {{{"name", "author"}, {"type", "string"}, {"value", "Ana"}},
                         {{"name", "chapter"}, {"type", "int"}, {"value", 1}}};
    EXPECT_EQ(LevelMap::Load(WriteJson("chapter.json", doc)).chapter, 1);
}

TEST(LevelMap, ANewMapHoldsEveryLayerEmptyAndNoTileOutside) {
    LevelMap map;
    map.Resize(4, 3);
    for (const auto* layer : {&map.road, &map.walls, &map.props}) EXPECT_EQ(*layer, std::vector<std::string>(12, ""));
    map.road[size_t(map.Index(3, 2))] = "road_town";
    EXPECT_EQ(map.TileAt(map.road, 3, 2), "road_town");
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) EXPECT_EQ(map.TileAt(map.road, x, y), "") << x << "," << y;
    const std::vector<std::string> shorter(5, "road_town");
    EXPECT_EQ(map.TileAt(shorter, 1, 0), "") << "a layer of another size holds nothing";
}

TEST(LevelMapRead, FlipBitsOfAGidAreIgnored) {
    nlohmann::json doc = TinyMap();
    // The top bit is set over gid 1. The number is 2147483649, past a signed 32-bit int, so it has
    // to be read as unsigned before the bit is masked off.
    doc["layers"][0]["data"][0] = 0x80000001u;
    LevelMap map = LevelMap::Load(WriteJson("flip.json", doc));
    EXPECT_EQ(map.TileAt(map.road, 0, 2), "road_desert");
}

TEST(LevelMapRead, MissingFileNamesThePath) {
    try {
        LevelMap::Load("/nonexistent/level99.json");
        FAIL() << "no error";
    } catch (const LevelFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/level99.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot open the file"), std::string::npos) << e.what();
    }
}

TEST(LevelMapWrite, WrittenMapReadsBackTheSame) {
    LevelMap map = LevelMap::Load(std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/level31.json");
    ASSERT_TRUE(map.hasGate) << "a level with every kind of object";
    map.oneWays = {{Vec3(5, 6), 0}, {Vec3(7, 9), 3}};
    map.smokes = {Vec3(6, 4), Vec3(8, 2)};
    map.bridges = {Vec3(4, 4), Vec3(9, 2)};
    std::string path = (Scratch() / "level31.json").string();
    fs::copy_file(std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/tiles_desert.json", Scratch() / "tiles_desert.json",
                  fs::copy_options::overwrite_existing);
    map.Write(path);
    LevelMap again = LevelMap::Load(path);
    EXPECT_EQ(again.width, map.width);
    EXPECT_EQ(again.height, map.height);
    EXPECT_EQ(again.road, map.road);
    EXPECT_EQ(again.walls, map.walls);
    EXPECT_EQ(again.props, map.props);
    EXPECT_EQ(again.playerStartPos, map.playerStartPos);
    EXPECT_EQ(again.goal, map.goal);
    EXPECT_EQ(again.barrier, map.barrier);
    EXPECT_EQ(again.blockTile, map.blockTile);
    EXPECT_EQ(again.roadBlockTiles, map.roadBlockTiles);
    EXPECT_EQ(again.chapter, map.chapter);
    EXPECT_TRUE(again.hasGate);
    EXPECT_EQ(again.gate, map.gate);
    EXPECT_EQ(again.gateFlag, map.gateFlag);
    EXPECT_EQ(again.smokes, map.smokes);
    ASSERT_EQ(again.oneWays.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again.oneWays[i].cell, map.oneWays[i].cell);
        EXPECT_EQ(again.oneWays[i].direction, map.oneWays[i].direction);
    }
    EXPECT_EQ(again.bridges, map.bridges);
    ASSERT_EQ(again.enemies.size(), map.enemies.size());
    for (size_t i = 0; i < map.enemies.size(); ++i) {
        EXPECT_FLOAT_EQ(again.enemies[i].speed, map.enemies[i].speed);
        EXPECT_EQ(again.enemies[i].waypoints, map.enemies[i].waypoints);
    }
}

// The file's text, "" when it cannot be read.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LevelMapWrite, AnObjectOffTheCellCentresKeepsItsPlaceAndAWriteThatCannotBeDoneSaysSo) {
    LevelMap map = LevelMap::Load(std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/level31.json");
    fs::copy_file(std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/tiles_desert.json", Scratch() / "tiles_desert.json",
                  fs::copy_options::overwrite_existing);
    map.barrier.x += 0.3f;
    const std::string path = (Scratch() / "off-centre.json").string();
    map.Write(path);
    EXPECT_NEAR(LevelMap::Load(path).barrier.x, map.barrier.x, 1e-4f);

    try {
        map.Write((Scratch() / "no-such-folder" / "level.json").string());
        ADD_FAILURE() << "a write into a missing folder went through";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write the file"), std::string::npos) << e.what();
    }
    map.road[0] = "road_snow";   // not a tile of the desert's tileset
    EXPECT_THROW(map.Write(path), std::runtime_error);
}

// The shipped chapter tilesets are what the level maker writes: every tile with its picture and name.
TEST(LevelMapWrite, EachChaptersTilesetIsTheShippedOne) {
    const auto& chapters = LevelMapTileset::ChapterNames();
    for (int chapter = 0; chapter < int(chapters.size()); ++chapter) {
        const std::string shipped =
            FileText(std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/tiles_" + chapters[size_t(chapter)] + ".json");
        ASSERT_GT(shipped.size(), 1000u) << chapters[size_t(chapter)];
        EXPECT_EQ(LevelMapTileset::ChapterTilesetJson(chapter, "png").dump(1) + "\n", shipped) << chapters[size_t(chapter)];
    }
}

// The shipped levels are written by the level maker: a shipped map written again is the same
// file, every field Tiled keeps (layer ids, visibility, object ids and sizes) in place.
TEST(LevelMapWrite, AShippedLevelWrittenAgainIsTheSameFile) {
    for (const char* name : {"level01.json", "level31.json"}) {
        const std::string shipped = std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/" + name;
        const std::string path = (Scratch() / name).string();
        LevelMap::Load(shipped).Write(path);
        const std::string before = FileText(shipped), after = FileText(path);
        ASSERT_GT(before.size(), 1000u) << name;
        EXPECT_EQ(after, before) << name;
    }
}

}  // namespace
}  // namespace mr
