#pragma once
// A folder of level maps that a level maker plays in place of the shipped levels (made with
// levelgen or Tiled): every .json file in it but the tile sets, in file-name order, each checked
// as the shipped levels are before the game starts.
#include <string>
#include <vector>

namespace mr {

struct LevelFolder {
    std::vector<std::string> playable;   // the maps that passed, in level order
    std::vector<std::string> refused;    // one line for each map refused: its file and why

    // Checks the maps of `folder`; a folder that cannot be read gives one refusal naming it.
    static LevelFolder Check(const std::string& folder);
    // Whether the .json file at `path` is a Tiled tile set (read by the maps, not a level itself).
    static bool IsTileset(const std::string& path);
};

}  // namespace mr
