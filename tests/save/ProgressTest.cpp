// The level progress file: first run, the saved form, longer and shorter arrays.
#include "SaveFixture.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "menus/LevelButton.h"
#include "menus/SelectedLevelManager.h"
#include "scenes/GameSession.h"

namespace mr::test {
namespace {

class ProgressTest : public SaveFixture {
protected:
    // A progress keeper for a game of `levels` levels, all incomplete.
    LevelProgress& AddProgress(int levels = 4) {
        LevelProgress& progress = scene.CreateObject("LevelProgress").AddComponent<LevelProgress>();
        // The array's length tells the keeper how many levels there are, so it is set before the
        // scene starts and loads.
        progress.statusLevelComply = std::vector<bool>(size_t(levels), false);
        return progress;
    }
};

TEST_F(ProgressTest, FirstRunWritesNoFileUntilALevelIsComplete) {
    LevelProgress& progress = AddProgress();
    StartScene();
    EXPECT_EQ(ReadFile("Progress.json"), "<missing>");
    EXPECT_EQ(SavesOf("Progress.json"), 0);
    // Setting the flags changes memory alone; Saved writes the whole array, so two wins go out in
    // one save.
    progress.statusLevelComply[0] = true;
    progress.statusLevelComply[1] = true;
    progress.Saved();
    EXPECT_EQ(ReadFile("Progress.json"), "{\"statusLevelComply\":[true,true,false,false]}\n");
}

TEST_F(ProgressTest, EntriesPastTheLevelsFoundAreKeptAndSavedAndShortArraysLoadAsFarAsTheyGo) {
    struct Case {
        const char* file;
        std::vector<bool> loaded;
        const char* saved;   // after level 2 is won
    };
    // The first file has six entries for four levels: four are loaded, and the last two, true and
    // false, return unchanged in the saved text. The second has one, so the other levels keep the
    // false they were set up with.
    const std::vector<Case> cases = {
        {"{\"statusLevelComply\":[true,false,false,true,true,false]}", {true, false, false, true},
         "{\"statusLevelComply\":[true,false,true,true,true,false]}\n"},
        {"{\"statusLevelComply\":[true]}", {true, false, false, false},
         "{\"statusLevelComply\":[true,false,true,false]}\n"},
        {"{\"other\":1}", {false, false, false, false}, "{\"statusLevelComply\":[false,false,true,false]}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(PathOf("Progress.json.bak"));   // each case loads its own file alone
        WriteFile("Progress.json", c.file);
        Scene own("Main");
        LevelProgress& progress = own.CreateObject("Progress").AddComponent<LevelProgress>();
        progress.statusLevelComply = std::vector<bool>(4, false);
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        EXPECT_EQ(progress.statusLevelComply, c.loaded);
        progress.statusLevelComply[2] = true;
        progress.Saved();
        EXPECT_EQ(ReadFile("Progress.json"), c.saved);
        if (std::string(c.file).find("statusLevelComply") != std::string::npos) {
            EXPECT_EQ(ReadFile("Progress.json.unreadable"), "<missing>") << "nothing to repair";
        }
    }
}

TEST_F(ProgressTest, AGameThatFindsFewerLevelsNeverCutsTheProgressOrItsLastGoodCopy) {
    // Level 0 is the leading "true" and the loop adds levels 1 to 59, true up to 13, which gives
    // 14 won and 46 not.
    std::string sixty = "true";   // 14 of 60 levels won
    for (int l = 1; l < 60; ++l) sixty += l < 14 ? ",true" : ",false";
    const std::string file = "{\"statusLevelComply\":[" + sixty + "]}\n";
    WriteFile("Progress.json", file);
    WriteFile("Progress.json.bak", file);
    LevelProgress& progress = AddProgress(4);   // the other levels' files are missing
    StartScene();
    EXPECT_EQ(progress.statusLevelComply, std::vector<bool>(4, true));
    EXPECT_EQ(ReadFile("Progress.json"), file);
    EXPECT_EQ(ReadFile("Progress.json.bak"), file);
    // Saving puts the four levels in memory ahead of the 56 entries held from the load, so the
    // sixty come out in the same bytes.
    progress.Saved();
    EXPECT_EQ(ReadFile("Progress.json"), file) << "the 56 entries past the levels found are written back as read";
}

TEST_F(ProgressTest, AResetForgetsEveryWonLevelAndTheEntriesPastTheLevelsAndLocksTheButtons) {
    WriteFile("Progress.json", "{\"statusLevelComply\":[true,true,false,true,true,true]}");
    LevelProgress& progress = AddProgress(4);
    // The callback is set before the scene starts, so the expected 1 covers the start and the
    // reset together: loading must not relock on top of the reset's one call.
    int relocks = 0;
    progress.relocked = [&] { ++relocks; };
    StartScene();
    ASSERT_EQ(progress.statusLevelComply, (std::vector<bool>{true, true, false, true}));
    // Unlike Saved, this drops the two entries past the four levels, so old wins cannot return if
    // those levels are found again.
    progress.WriteFirstRun();
    EXPECT_EQ(progress.statusLevelComply, std::vector<bool>(4, false));
    EXPECT_EQ(ReadFile("Progress.json"), "{\"statusLevelComply\":[false,false,false,false]}\n");
    EXPECT_EQ(relocks, 1);
}

TEST_F(ProgressTest, LoadingColoursTheCompletedLevelsButtonsAndTheNextOne) {
    // Buttons start out in this colour, so whatever loading leaves alone still reads as L.
    constexpr Color kLocked{0.2f, 0.2f, 0.25f, 1};
    struct Case {
        const char* file;    // nullptr: no progress file
        const char* looks;   // image and number of each button: W white, G grey, L locked
    };
    // Each pair is the image, then the number. With two levels won, WW WW are the completed ones,
    // WG is the next one, open but not completed, and LL stays locked.
    const Case cases[] = {
        {nullptr, "WG LL LL LL "},
        {"{\"statusLevelComply\":[true,true,false,false]}", "WW WW WG LL "},
        {"{\"statusLevelComply\":[false,false,false,false]}", "WG LL LL LL "},
        {"{\"other\":1}", "WG LL LL LL "},   // a file without progress still opens level 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        std::filesystem::remove(PathOf("Progress.json"));
        if (c.file) WriteFile("Progress.json", c.file);
        Scene own("Main");
        GameObject& screen = own.CreateObject("LevelSelect");
        std::vector<GameObject*> buttons;
        for (int i = 0; i < 4; ++i) {
            GameObject& b = screen.AddChild("Level" + std::to_string(i + 1));
            b.AddComponent<UIImage>().color = kLocked;
            UIText& number = b.AddChild("Number").AddComponent<UIText>();
            number.color = kLocked;
            b.AddComponent<LevelButton>().number = &number;
            buttons.push_back(&b);
        }
        GameSession& session = own.CreateObject("Session").AddComponent<GameSession>();
        session.levelSelection = &screen.AddComponent<SelectedLevelManager>();
        // The buttons are in level order, as a place in this list is matched with the same place
        // in `statusLevelComply`.
        session.levelSelection->currentNumberTextLevels = buttons;
        session.progress = &own.CreateObject("Progress").AddComponent<LevelProgress>();
        session.progress->statusLevelComply.assign(4, false);
        // Connect comes after both pointers are set and before the scene begins, so the buttons
        // are already linked to the progress when it loads.
        session.Connect();
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        std::string looks;
        // White and the locked colour are matched exactly and anything else counts as G, so the
        // precise grey is not checked.
        auto code = [&](Color k) { return k == Color{1, 1, 1, 1} ? 'W' : k == kLocked ? 'L' : 'G'; };
        for (GameObject* b : buttons)
            looks += std::string{code(b->GetComponent<UIImage>()->color), code(b->GetComponent<LevelButton>()->number->color), ' '};
        EXPECT_EQ(looks, c.looks);
    }
}

}  // namespace
}  // namespace mr::test
