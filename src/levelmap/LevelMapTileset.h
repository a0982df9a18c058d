#pragma once
// The tilesets of the level maps: which tile name each gid stands for, and the chapters' sets.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/draw/Image.h"

namespace mr {

// Tile names by gid, gathered from the tilesets a map refers to (external files or inline),
// plus the chapter the tilesets belong to.
class LevelMapTileset {
public:
    // Pixel size of one cell in the maps and tilesets: one world unit.
    static constexpr int kTileSize = int(kPixelsPerUnit);

    // Chapter names in order: "town", "desert", "snow".
    static const std::vector<std::string>& ChapterNames();
    // The tileset file of a chapter, e.g. "tiles_town.json".
    static std::string ChapterFile(int chapter);
    // The chapter's map tiles in gid order (gid = index + 1): road, walls, decorations, block.
    static std::vector<std::string> ChapterTiles(int chapter);
    // The Tiled tileset of a chapter as an image collection; pictures under `imageDir`.
    static nlohmann::ordered_json ChapterTilesetJson(int chapter, const std::string& imageDir);

    // Reads the "tilesets" array of a map stored at `mapPath`; throws LevelFormatError.
    static LevelMapTileset Read(const nlohmann::json& tilesets, const std::string& mapPath);

    // The tile name of a gid (flip bits ignored) into `name`, "" for gid 0; false when
    // no tileset has the gid.
    bool Lookup(unsigned gid, std::string& name) const;
    // The chapter the tilesets belong to, -1 when none says.
    int Chapter() const { return chapter_; }

private:
    // The path of an external tileset `source` named by the map at `mapPath`; throws LevelFormatError
    // unless it lies inside the map's folder (no absolute path, no way out through ".." or a link).
    static std::string SourcePath(const std::string& mapPath, const std::string& source);
    // Adds the named tiles of one tileset starting at `firstGid`.
    void AddTiles(const nlohmann::json& tileset, unsigned firstGid, const std::string& where);
    // The name a tile entry carries: its "name" property, else its type or class, else its
    // image's file name without extension.
    static std::string TileName(const nlohmann::json& tile);
    // The chapter a tileset names through a "chapter" property or its own name, or -1.
    static int TilesetChapter(const nlohmann::json& tileset);

    std::map<unsigned, std::string> names_;  // gid -> tile name
    int chapter_ = -1;                       // chapter of the tilesets, -1 unknown
};

}  // namespace mr
