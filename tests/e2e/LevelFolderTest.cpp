// A level maker's folder played with --levels: its maps checked first (each refused one named, the tile
// sets left alone), the level selection made of its levels, and its progress kept apart from the game's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/CommandLineRun.h"
#include "support/GameLoopRun.h"

namespace mr {
namespace {

namespace fs = std::filesystem;
using testing::PastLoading;
using testing::RunGame;
using testing::Tap;
using testing::TempDir;

// A folder of two good levels (one made by levelgen, with its tile set; one shipped map) and a broken map.
std::string MakeLevelFolder(const TempDir& dir, const std::string& name = "my-levels") {
    const std::string folder = dir.File(name);
    fs::create_directories(folder);
    std::string make = std::string(MAZERALLY_LEVELGEN) + " make --seed 7 --chapter 1 --size 17x9 --enemies 1 " +
                       "--enemy-speed 2 -o " + folder + "/level01.json >/dev/null";
    EXPECT_EQ(std::system(make.c_str()), 0) << make;
    fs::copy_file(std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/level02.json", folder + "/level02.json");
    std::ofstream(folder + "/level03.json") << "{\"type\": \"map\", \"width\": 3";
    std::ofstream(folder + "/README.md") << "# My levels\n";   // no map: not checked, not named
    return folder;
}

// A headless run of the game on `levels` onto the level selection, listing what can be tapped there.
testing::GameRun RunOnLevelSelection(const TempDir& dir, const std::string& levels, const std::string& dataDir) {
    std::string script = dir.Write("to-levels.jsonl", PastLoading() + Tap(6, "PlayButton"));
    return RunGame("--headless --levels " + levels + " --data-dir " + dataDir + " --script " + script +
                   " --frames 480 --list-objects");
}

TEST(LevelFolder, ItsMapsReplaceTheShippedLevelsAndEachRefusedMapIsNamed) {
    TempDir dir;
    const std::string folder = MakeLevelFolder(dir);
    auto run = RunOnLevelSelection(dir, folder, dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("level refused: " + folder + "/level03.json: not JSON"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("tiles_town.json"), std::string::npos) << "a tile set is no level: " << run.output;
    EXPECT_EQ(run.output.find("README.md"), std::string::npos) << "only .json files are maps: " << run.output;
    EXPECT_NE(run.output.find("playing 2 levels of " + folder), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  Level1 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  Level2 "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("  Level3 "), std::string::npos) << "only the folder's levels: " << run.output;
}

TEST(LevelFolder, ItsProgressIsKeptApartFromTheGamesAndFromAnotherFolderOfTheSameName) {
    TempDir dir;
    const std::string data = dir.File("data");
    TempDir other;
    const std::string a = MakeLevelFolder(dir, "levels"), b = MakeLevelFolder(other, "levels");
    for (const std::string& folder : {a, b}) ASSERT_EQ(RunOnLevelSelection(dir, folder, data).exitCode, 0);
    EXPECT_FALSE(fs::exists(data + "/DataTokens.json")) << "the game's own wallet is untouched";
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(data + "/level-folders")) {
        kept.push_back(entry.path().filename().string());
        EXPECT_EQ(kept.back().rfind("levels-", 0), 0u) << kept.back();
        EXPECT_TRUE(fs::exists(entry.path() / "DataTokens.json")) << kept.back();
    }
    EXPECT_EQ(kept.size(), 2u) << "each folder keeps its own progress";
    // The game itself, on the same data folder, starts from its own first run.
    std::string script = dir.Write("past.jsonl", PastLoading());
    ASSERT_EQ(RunGame("--headless --data-dir " + data + " --script " + script + " --frames 330").exitCode, 0);
    EXPECT_TRUE(fs::exists(data + "/DataTokens.json"));
}

TEST(LevelFolder, WithNoPlayableMapTheGameDoesNotStart) {
    TempDir dir;
    const std::string folder = dir.File("broken");
    fs::create_directories(folder);
    // Six maps written in reverse: a directory lists them in an order of its own.
    const std::vector<std::string> names = {"a-map.json", "b-map.json", "c-map.json",
                                            "d-map.json", "e-map.json", "f-map.json"};
    for (auto it = names.rbegin(); it != names.rend(); ++it) std::ofstream(folder + "/" + *it) << "[]";
    auto run = RunGame("--headless --frames 5 --levels " + folder + " --data-dir " + dir.File("data"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    size_t before = 0;
    for (const std::string& name : names) {   // each named, in file-name order
        size_t at = run.output.find("level refused: " + folder + "/" + name);
        ASSERT_NE(at, std::string::npos) << name << "\n" << run.output;
        EXPECT_GE(at, before) << name << "\n" << run.output;
        before = at;
    }
    EXPECT_NE(run.output.find("no playable level in " + folder), std::string::npos) << run.output;
}

}  // namespace
}  // namespace mr
