// Where a level folder's saves go: a folder of its own in the data folder, named after the level
// folder and a hash of its full path. The names are where players' progress lies, so they are held
// fixed here; every spelling of one folder finds the same saves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "app/LevelFolderSaves.h"
#include "support/TempDir.h"

namespace mr {
namespace {

struct SavesCase {
    std::string name;
    std::string dataDir, levelFolder;
    std::string expected;
};
void PrintTo(const SavesCase& c, std::ostream* os) { *os << c.name; }

class LevelFolderSavesNames : public ::testing::TestWithParam<SavesCase> {};

TEST_P(LevelFolderSavesNames, AreTheFoldersNameAndItsPathsHash) {
    const SavesCase& c = GetParam();
    EXPECT_EQ(LevelFolderSaves::DataDirectory(c.dataDir, c.levelFolder), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelFolderSavesNames,
    ::testing::Values(
        SavesCase{"OddCharactersBecomeUnderscores", "/d/", "/levels/My Levels!",
                  "/d/level-folders/My_Levels_-2bdaed840912f5d2/"},
        SavesCase{"LettersDigitsDotsDashesAndUnderscoresStay", "/d/", "/levels/azAZ09.-_ x",
                  "/d/level-folders/azAZ09.-__x-3a2bb8e4162bf511/"},
        SavesCase{"TrailingSeparatorsAreDropped", "/d", "/levels/town/", "/d/level-folders/town-b8827cea1bc81aee/"},
        SavesCase{"TheSameFolderWithoutOne", "/d/", "/levels/town", "/d/level-folders/town-b8827cea1bc81aee/"},
        SavesCase{"LongNamesAreCutToForty", "/d/", "/levels/" + std::string(50, 'a'),
                  "/d/level-folders/" + std::string(40, 'a') + "-0ad435489b60a0ac/"}),
    [](const auto& info) { return info.param.name; });

TEST(LevelFolderSaves, EverySpellingOfOneFolderFindsTheSameSaves) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.File("town"));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Dir());
    const std::string expected = LevelFolderSaves::DataDirectory("/d/", dir.File("town"));
    for (const char* spelling : {"town", "./town", "town/", "./town//"})
        EXPECT_EQ(LevelFolderSaves::DataDirectory("/d/", spelling), expected) << spelling;
    const std::string up = "../" + std::filesystem::path(dir.Dir()).filename().string() + "/town";
    EXPECT_EQ(LevelFolderSaves::DataDirectory("/d/", up), expected) << up;
    std::filesystem::current_path(before);
    EXPECT_NE(LevelFolderSaves::DataDirectory("/d/", dir.File("other/town")), expected) << "another folder named town";
}

}  // namespace
}  // namespace mr
