// The level progress file: first run, the saved form, longer and shorter arrays.
#include "SaveFixture.h"

namespace mr::test {
namespace {

class ProgressTest : public SaveFixture {
protected:
    // A progress keeper for a game of `levels` levels, all incomplete.
    LevelStatusManager& AddProgress(int levels = 4) {
        LevelStatusManager& progress = scene.CreateObject("LevelStatusManager").AddComponent<LevelStatusManager>();
        progress.statusLevelComply = std::vector<bool>(size_t(levels), false);
        return progress;
    }
};

TEST_F(ProgressTest, FirstRunWritesNoFileUntilALevelIsComplete) {
    LevelStatusManager& progress = AddProgress();
    StartScene();
    EXPECT_EQ(ReadFile("Progress.json"), "<missing>");
    EXPECT_EQ(SavesOf("Progress.json"), 0);
    progress.statusLevelComply[0] = true;
    progress.statusLevelComply[1] = true;
    progress.Saved();
    EXPECT_EQ(ReadFile("Progress.json"), "{\"statusLevelComply\":[true,true,false,false]}\n");
    EXPECT_EQ(LevelStatusManager::instance, &progress);
}

TEST_F(ProgressTest, ArraysOfOtherLengthsLoadTheirLeadingEntriesAndSaveOnePerLevel) {
    struct Case {
        const char* file;
        std::vector<bool> loaded;
        const char* saved;
    };
    const std::vector<Case> cases = {
        {"{\"statusLevelComply\":[true,false,true,true,true,true]}", {true, false, true, true},
         "{\"statusLevelComply\":[true,false,true,true]}\n"},
        {"{\"statusLevelComply\":[true]}", {true, false, false, false},
         "{\"statusLevelComply\":[true,false,false,false]}\n"},
        {"{\"other\":1}", {false, false, false, false}, "{\"statusLevelComply\":[false,false,false,false]}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(PathOf("Progress.json.bak"));   // each case loads its own file alone
        WriteFile("Progress.json", c.file);
        LevelStatusManager::instance = nullptr;
        Scene own("Main");
        LevelStatusManager& progress = own.CreateObject("Progress").AddComponent<LevelStatusManager>();
        progress.statusLevelComply = std::vector<bool>(4, false);
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        EXPECT_EQ(progress.statusLevelComply, c.loaded);
        progress.Saved();
        EXPECT_EQ(ReadFile("Progress.json"), c.saved);
    }
}

}  // namespace
}  // namespace mr::test
