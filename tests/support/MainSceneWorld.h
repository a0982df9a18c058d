#pragma once
// The real main scene in a test: built from its steps into a fresh data
// directory, stepped frame by frame, tapped through the pointer routing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerRouter.h"
#include "menus/LevelButton.h"
#include "play/LevelManager.h"
#include "save/PlayerWallet.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"
#include "scenes/GameSession.h"
#include "scenes/MainScene.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr::test {

// Whether two canvas rectangles share any area (touching edges do not).
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class MainSceneWorld : public ::testing::Test {
public:
    // The scene's managers.
    GameSession& session() const { return *scene.Find("Session")->GetComponent<GameSession>(); }

protected:
    TempDir data;                  // this test's data directory
    std::filesystem::path dir{data.path};
    Scene scene{"Main"};           // the main scene
    std::ostringstream trace;      // the trace written during the test

    void SetUp() override {
        ASSERT_TRUE(ResetRuntime(data.path));
        BeforeBuild();
        Trace::Enable(&trace);
        for (auto& step : MainScene::Steps()) step(scene);
        Frames(2);
    }
    // Runs in the empty data directory before the scene is built (files a test starts from).
    virtual void BeforeBuild() {}
    // A test may change the screen's width (to lay the screens out at another aspect): the next starts fresh.
    void TearDown() override {
        Screen::width = Screen::kFreshWidth;
        Trace::Enable(nullptr);
    }

    // Steps frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }
    // Steps about `seconds` of frames.
    void Seconds(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
    // Taps the first active object of that name at its centre; false when there is none.
    bool Tap(const std::string& name) {
        GameObject* o = nullptr;
        for (GameObject* candidate : scene.FindAll(name))
            if (candidate->activeInHierarchy()) o = candidate;
        if (!o || !o->GetComponent<RectTransform>()) return false;
        Vec2 p = o->GetComponent<RectTransform>()->ScreenCentre();
        scene.pointers().Press(0, p);
        scene.pointers().Release(0, p);
        Frames(1);
        return true;
    }
    // From the main menu into level 1 in play, with the first-level hints already seen
    // (an item may lie on the start cell).
    void StartLevelOne() {
        PlayerWallet& wallet = *session().wallet;
        wallet.theFirstCollectionOfTheFlag = wallet.theFirstCollectionOfTheItem = true;
        wallet.theFirstCollectionOfTheClock = wallet.theFirstCollectionOfTheFuel = true;
        ASSERT_TRUE(Tap("PlayButton"));
        Seconds(1.5f);
        ASSERT_TRUE(Tap("Level1"));
        Seconds(2);
        ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::process);
    }
    // For BeforeBuild: a progress file with every level before `level` (1-based) complete, so it may be played.
    void CompleteLevelsBefore(int level) {
        std::string done;
        for (int i = 0; i < 60; ++i) done += std::string(i ? "," : "") + (i < level - 1 ? "true" : "false");
        std::ofstream(dir / "Progress.json") << "{\"statusLevelComply\":[" + done + "]}\n";
    }
    // From the main menu into level `level` (1-based, open to play) in play, pressed on its button, with the
    // first-level hints already seen.
    void StartLevel(int level) {
        PlayerWallet& wallet = *session().wallet;
        wallet.theFirstCollectionOfTheFlag = wallet.theFirstCollectionOfTheItem = true;
        wallet.theFirstCollectionOfTheClock = wallet.theFirstCollectionOfTheFuel = true;
        ASSERT_TRUE(Tap("PlayButton"));
        Seconds(1.5f);
        PointerEventData press;
        scene.Find("Level" + std::to_string(level))->GetComponent<LevelButton>()->OnPointerDown(press);
        Seconds(2);
        ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::process);
    }
    // Whether a trace line holds this text, from position `from` on; its position or npos.
    size_t Traced(const std::string& text, size_t from = 0) const { return trace.str().find(text, from); }
    // How many times the trace holds `text`.
    int TraceCount(const std::string& text) const {
        int n = 0;
        for (size_t at = Traced(text); at != std::string::npos; at = Traced(text, at + 1)) ++n;
        return n;
    }
};

}  // namespace mr::test
