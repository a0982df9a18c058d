/*
 * Sorts the .json files of one folder into maps that can be played and refusals that say why. Tile
 * sets are passed over silently, and each remaining file goes through the level validator.
 */
#include "scenes/LevelFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "levelmap/LevelMapValidator.h"

namespace mr {

namespace fs = std::filesystem;

bool LevelFolder::IsTileset(const std::string& path) {
    std::string text;
    Json j;
    // The type is asked for only once the text is known to hold a JSON object; an unreadable or
    // malformed file counts as no tile set, so Check passes it on to the validator.
    return Storage::ReadAll(path, text) && ParseJson(text, j) && j.is_object() && j.value("type", "") == "tileset";
}

LevelFolder LevelFolder::Check(const std::string& folder) {
    LevelFolder result;
    std::error_code error;
    std::vector<std::string> maps;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json" && it->is_regular_file(error)) maps.push_back(it->path().string());
    if (error) {
        result.refused.push_back(folder + ": cannot read the folder (" + error.message() + ")");
        return result;
    }
    // Directory order is unspecified, so sorting fixes the level order. It compares text, not
    // numbers: level10.json comes before level2.json.
    std::sort(maps.begin(), maps.end());
    for (const std::string& map : maps) {
        if (IsTileset(map)) continue;
        LevelMapReport report = LevelMapValidator::ValidateFile(map);
        if (report.Passed()) {
            result.playable.push_back(map);
            continue;
        }
        std::string why;
        for (std::string f : report.failures) {
            if (f.rfind(map + ": ", 0) == 0) f.erase(0, map.size() + 2);   // the reader names the file already
            why += (why.empty() ? "" : "; ") + f;
        }
        result.refused.push_back(map + ": " + why);
    }
    return result;
}

}  // namespace mr
