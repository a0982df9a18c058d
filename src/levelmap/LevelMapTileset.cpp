/*
 * Maps the tile numbers of a Tiled map to tile names and builds the tileset description of a
 * chapter. Read walks the map's tileset list, loads external sets through SourcePath and feeds
 * external and inline sets alike to AddTiles, which fills the gid table and settles the chapter;
 * Lookup then answers from that table. ChapterTilesetJson writes the names and chapter as the
 * properties that TileName and TilesetChapter look for first, so the writing and reading sides
 * must change together.
 */
#include "levelmap/LevelMapTileset.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/Json.h"
#include "levelmap/LevelMapFormatError.h"
#include "levelmap/LevelMapJson.h"

namespace mr {

namespace {

// Tiled keeps the flip and rotation flags in the top four bits of a gid.
constexpr unsigned kGidMask = 0x0FFFFFFFu;

// The image's file name without folder and extension.
std::string Stem(const std::string& path) {
    // "tiles/road_town.png" gives "road_town". Only the last dot counts, so "a.b.png" gives "a.b".
    auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

// The position in this list is the chapter number, so reordering it would renumber the chapters.
const std::vector<std::string>& LevelMapTileset::ChapterNames() {
    static const std::vector<std::string> names{"town", "desert", "snow"};
    return names;
}

std::string LevelMapTileset::ChapterFile(int chapter) {
    // at() raises std::out_of_range for a chapter outside the list, negative numbers included.
    return "tiles_" + ChapterNames().at(chapter) + ".json";
}

std::vector<std::string> LevelMapTileset::ChapterTiles(int chapter) {
    const std::string& ch = ChapterNames().at(chapter);
    // The order fixes the tile ids: road 0, walls 1 to 4, decorations 5 to 8, block 9. A change
    // here shifts the gids that maps refer to.
    std::vector<std::string> tiles{"road_" + ch};
    for (int i = 0; i < 4; ++i) tiles.push_back("wall_" + ch + "_" + std::to_string(i));
    for (int i = 0; i < 4; ++i) tiles.push_back("deco_" + ch + "_" + std::to_string(i));
    tiles.push_back("block_" + ch);
    return tiles;
}

nlohmann::ordered_json LevelMapTileset::ChapterTilesetJson(int chapter, const std::string& imageDir) {
    auto names = ChapterTiles(chapter);
    nlohmann::ordered_json set;
    set["type"] = "tileset";
    set["version"] = "1.10";
    set["tiledversion"] = "1.10.2";
    set["name"] = ChapterNames().at(chapter);
    set["tilewidth"] = kTileSize;
    set["tileheight"] = kTileSize;
    set["tilecount"] = names.size();
    set["columns"] = 0;
    set["margin"] = 0;
    set["spacing"] = 0;
    set["grid"] = {{"orientation", "orthogonal"}, {"width", kTileSize}, {"height", kTileSize}};
    set["properties"] = nlohmann::ordered_json::array({LevelMapJson::MakeProperty("chapter", "int", chapter)});
    set["tiles"] = nlohmann::ordered_json::array();
    // The id is the index in ChapterTiles, so a set with firstgid 1 gives the block tile, id 9,
    // the gid 10.
    for (size_t id = 0; id < names.size(); ++id) {
        nlohmann::ordered_json tile;
        tile["id"] = id;
        tile["image"] = imageDir + "/" + names[id] + ".png";
        tile["imagewidth"] = kTileSize;
        tile["imageheight"] = kTileSize;
        tile["type"] = names[id];
        tile["properties"] = nlohmann::ordered_json::array({LevelMapJson::MakeProperty("name", "string", names[id])});
        set["tiles"].push_back(tile);
    }
    return set;
}

LevelMapTileset LevelMapTileset::Read(const nlohmann::json& tilesets, const std::string& mapPath) {
    if (!tilesets.is_array() || tilesets.empty()) throw LevelFormatError(mapPath, "no tilesets");
    LevelMapTileset result;
    for (const auto& entry : tilesets) {
        // The unsigned test also refuses negative numbers, which would wrap in the conversion
        // below.
        if (!entry.is_object() || !entry.contains("firstgid") || !entry["firstgid"].is_number_unsigned())
            throw LevelFormatError(mapPath, "tileset entry without a firstgid");
        unsigned first = entry["firstgid"].get<unsigned>();
        if (entry.contains("source")) {
            if (!entry["source"].is_string()) throw LevelFormatError(mapPath, "tileset source is not a path");
            std::string path = SourcePath(mapPath, entry["source"].get<std::string>());
            nlohmann::json external = LevelMapJson::ReadFile(path);
            // Faults inside an external set are reported under that set's own path, those of an
            // inline set under the map's.
            result.AddTiles(external, first, path);
        } else {
            result.AddTiles(entry, first, mapPath);
        }
    }
    return result;
}

std::string LevelMapTileset::SourcePath(const std::string& mapPath, const std::string& source) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Both paths are resolved before they are compared, so that ".." and links count by where they
    // lead.
    const fs::path folder = fs::weakly_canonical(fs::absolute(LevelMapJson::Folder(mapPath) + ".", ec), ec);
    const fs::path file = fs::weakly_canonical(fs::absolute(LevelMapJson::Folder(mapPath) + source, ec), ec);
    // The comparison goes by path components, not characters, so a folder "maps2" does not pass as
    // lying inside "maps". When `rest` is at the end, the source names the folder itself, which is
    // refused too.
    auto [end, rest] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (ec || source.empty() || source[0] == '/' || end != folder.end() || rest == file.end())
        throw LevelFormatError(mapPath, "tileset source '" + Excerpt(source, 60) + "' is not a file in the map's folder");
    return file.string();
}

void LevelMapTileset::AddTiles(const nlohmann::json& tileset, unsigned firstGid, const std::string& where) {
    if (!tileset.is_object()) throw LevelFormatError(where, "tileset is not an object");
    auto tiles = tileset.find("tiles");
    if (tiles == tileset.end() || !tiles->is_array()) throw LevelFormatError(where, "tileset has no named tiles");
    for (const auto& tile : *tiles) {
        if (!tile.is_object() || !tile.contains("id") || !tile["id"].is_number_unsigned())
            throw LevelFormatError(where, "tileset tile without an id");
        std::string name = TileName(tile);
        if (name.empty()) throw LevelFormatError(where, "tile " + LevelMapJson::Brief(tile["id"]) + " has no name");
        // With firstgid 11, tile id 3 becomes gid 14. If two sets claim the same gid, the one read
        // later replaces the name.
        names_[firstGid + tile["id"].get<unsigned>()] = name;
    }
    int ch = TilesetChapter(tileset);
    // The first set that names a chapter decides; later ones do not change it.
    if (ch >= 0 && chapter_ < 0) chapter_ = ch;
}

std::string LevelMapTileset::TileName(const nlohmann::json& tile) {
    // A "name" property that is an empty string is returned as it is, without trying the
    // fallbacks, and AddTiles then refuses the tile.
    if (const auto* p = LevelMapJson::Property(tile, "name"); p && p->is_string()) return p->get<std::string>();
    for (const char* key : {"type", "class"}) {
        if (tile.contains(key) && tile[key].is_string() && !tile[key].get<std::string>().empty())
            return tile[key].get<std::string>();
    }
    if (tile.contains("image") && tile["image"].is_string()) return Stem(tile["image"].get<std::string>());
    return {};
}

int LevelMapTileset::TilesetChapter(const nlohmann::json& tileset) {
    // The property's number is not checked against the chapter list here;
    // LevelMapValidator::CheckTiles refuses one out of range. AddTiles takes a negative number as
    // no chapter.
    if (const auto* p = LevelMapJson::Property(tileset, "chapter"); p && p->is_number_integer()) return p->get<int>();
    std::string name = tileset.value("name", "");
    const auto& names = ChapterNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return int(i);
    }
    return -1;
}

bool LevelMapTileset::Lookup(unsigned gid, std::string& name) const {
    // A flipped tile such as 0x80000003 is looked up as 3. Clearing `name` first means an unknown
    // gid leaves it empty and not at its old value.
    gid &= kGidMask;
    name.clear();
    if (gid == 0) return true;
    auto it = names_.find(gid);
    if (it == names_.end()) return false;
    name = it->second;
    return true;
}

}  // namespace mr
