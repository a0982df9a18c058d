// The loading scene's loader: the background build and its bar, and the double tap that starts the game.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIImage.h"
#include "menus/AsyncLoad.h"

namespace mr {
namespace {

// Plays the loader through a small two-scene game, one fixed frame at a time. The fixture
// registers both scenes, Open builds Loading and hands the test its loader, Run moves the clock,
// and Tap calls the click handler directly. The tests then read progress, the bar, the invitation
// and the active scene. The order matters: preload is set before Open, and loader can be used only
// after it.
constexpr float kDt = 1.f / 60;

// A loading scene with just its loader, and a "main" scene of four build steps.
class AsyncLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        SceneManager::Reset();
        SceneManager::RegisterBuilder("Loading", [this] {
            return std::vector<SceneBuild::Step>{[this](Scene& s) {
                GameObject& o = s.CreateObject("TapToStart");
                loader = &o.AddComponent<AsyncLoad>();
                loader->preLoadScene = preload;
                GameObject& invite = s.CreateObject("ClickToStart");
                loader->clickToStartTheGame = &invite;
                loader->loadBar = &o.AddComponent<UIImage>();
            }};
        });
        SceneManager::RegisterBuilder("Main", [] {
            std::vector<SceneBuild::Step> steps(4, [](Scene& s) { s.CreateObject("Part"); });
            return steps;
        });
    }
    void TearDown() override { SceneManager::Reset(); }
    void Open() { SceneManager::LoadScene("Loading"); }
    void Run(float seconds) {
        // Rounds to whole frames, so Run(0.4f) is 24 frames and Run(0.6f) is 36, on either side of
        // the 30 that make half a second.
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) SceneManager::Step(kDt);
    }
    bool OnMain() const { return SceneManager::active()->name == "Main"; }
    void Tap() {
        PointerEventData e;
        loader->OnPointerClick(e);
    }

    AsyncLoad* loader = nullptr;
    bool preload = false;
};

TEST_F(AsyncLoadTest, WaitsThreeSecondsThenFillsTheBarAndHoldsTheSwitch) {
    Open();
    loader->loadBar->fillAmount = 0;
    Run(2.9f);
    EXPECT_EQ(loader->progress(), 0);
    EXPECT_EQ(loader->loadBar->fillAmount, 0);
    EXPECT_FALSE(loader->clickToStartTheGame->activeSelf());
    Run(0.3f);
    EXPECT_GT(loader->progress(), 0);
    Run(1);
    EXPECT_FLOAT_EQ(loader->progress(), 1);
    EXPECT_FLOAT_EQ(loader->loadBar->fillAmount, 1);
    EXPECT_TRUE(loader->clickToStartTheGame->activeSelf());
    Run(5);
    EXPECT_FALSE(OnMain()) << "without preload the switch waits for the player";
}

TEST_F(AsyncLoadTest, ATapWhileTheBarFillsIsIgnored) {
    Open();
    Run(3);
    while (loader->progress() == 0) SceneManager::Step(kDt);
    ASSERT_LT(loader->progress(), 0.9f);
    EXPECT_FALSE(loader->clickToStartTheGame->activeSelf()) << "no invitation before the bar is full";
    Tap();
    EXPECT_EQ(loader->clicks(), 0);
}

TEST_F(AsyncLoadTest, PreloadSwitchesWithoutATap) {
    preload = true;
    Open();
    Run(4.5f);
    EXPECT_TRUE(OnMain());
}

TEST_F(AsyncLoadTest, TwoTapsWithinHalfASecondStartTheGameButSlowerOnesDoNot) {
    struct Case { float gap; bool starts; };
    for (Case c : {Case{0.6f, false}, Case{0.4f, true}}) {
        // Starts each case from a clean clock and a new loader, so taps from the first case cannot
        // count in the second.
        SetUp();
        Open();
        Tap();   // too early: ignored
        EXPECT_EQ(loader->clicks(), 0);
        Run(4.5f);
        Tap();
        Run(c.gap);
        if (!OnMain()) Tap();
        Run(1.5f);
        EXPECT_EQ(OnMain(), c.starts) << "taps " << c.gap << " s apart";
    }
}

// The three single taps are 60 frames apart, twice the half-second limit, so a loader that merely
// counted taps would start at the second one. The closing pair is 6 frames apart and must still
// work, which shows that the stale taps do not block a real double tap.
TEST_F(AsyncLoadTest, SingleTapsLongApartNeverAddUpAndADoubleTapAfterThemStillStarts) {
    Open();
    Run(4.5f);
    for (int i = 0; i < 3; ++i) {
        Tap();
        Run(1);
        EXPECT_FALSE(OnMain()) << "single tap " << i + 1;
    }
    // Comes a full second after the last single tap, so it can only be the first of a new pair.
    Tap();
    Run(0.1f);
    Tap();
    Run(1.5f);
    EXPECT_TRUE(OnMain());
}

}  // namespace
}  // namespace mr
