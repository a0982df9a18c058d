// Which level files the game finds: every level up to the highest number in the folder, a missing one
// (or a dangling link) keeping its place and reported as not there, names of any other form ignored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/Scene.h"
#include "scenes/GameAssets.h"
#include "scenes/GameSession.h"
#include "scenes/LevelShelf.h"
#include "support/TempDir.h"

namespace mr {
namespace {

TEST(LevelFiles, AGapOrADanglingLinkKeepsTheLevelsAfterItAndIsReportedMissing) {
    struct Case {
        const char* what;
        std::vector<std::string> files;     // written into the folder ("->" names a dangling link)
        size_t levels;                      // levels found
        std::vector<int> missing;           // their indexes whose file is not there
    };
    const Case cases[] = {
        {"level 3 missing", {"level01.json", "level02.json", "level04.json"}, 4, {2}},
        {"level 1 a dangling link", {"->level01.json", "level02.json"}, 2, {0}},
        {"only level 12", {"level12.json"}, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"other names", {"level01.json", "level2.json", "level003.json", "levelxx.json", "level05.json.bak", "tiles.json"},
         1, {}},
        {"none", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir folder;
        for (const std::string& file : c.files) {
            if (file.rfind("->", 0) == 0) std::filesystem::create_symlink(folder / "gone.json", folder / file.substr(2));
            else std::ofstream(folder / file) << "{}";
        }
        const std::vector<std::string> found = LevelShelf::MapFiles(folder.path);
        ASSERT_EQ(found.size(), c.levels);
        for (size_t i = 0; i < found.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/level%02d.json", int(i + 1));
            EXPECT_EQ(found[i], folder.path + name);
        }
        Scene scene("Main");
        GameSession& session = scene.CreateObject("Session").AddComponent<GameSession>();
        LevelShelf shelf(GameAssets::Sprites(), 3, session);
        shelf.CreatePlaceholders(scene.CreateObject("Levels"), found);
        std::vector<int> missing;
        for (int i = 0; i < int(found.size()); ++i)
            if (!shelf.Present(i)) missing.push_back(i);
        EXPECT_EQ(missing, c.missing);
    }
}

}  // namespace
}  // namespace mr
