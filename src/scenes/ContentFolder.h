#pragma once
// Where the game reads its content: game.json and hints.json in one folder, and the level maps it plays.
// The shipped content is found from the program's own place: installed, in ../share/mazerally beside
// its bin/ folder; in the build tree, in the assets/ link the build makes beside the binaries.
#include <filesystem>
#include <string>
#include <vector>

namespace mr {

struct ContentFolder {
    std::string root;                     // folder of game.json and hints.json
    std::vector<std::string> levelFiles;  // the level maps, in level order

    // The shipped content, found once from this program's executable (empty root when not found).
    static const ContentFolder& Shipped();
    // The shipped content for the program at `executable`: its root and levels/level01.json, … .
    static ContentFolder FindFrom(const std::filesystem::path& executable);
    // The folders where the program at `executable` looks for game.json, in order.
    static std::vector<std::filesystem::path> Places(const std::filesystem::path& executable);
    // This process's executable (empty when the system does not say).
    static std::filesystem::path OwnExecutable();

    // game.json, hints.json.
    std::string GameFile() const { return root + "/game.json"; }
    std::string HintsFile() const { return root + "/hints.json"; }
};

}  // namespace mr
