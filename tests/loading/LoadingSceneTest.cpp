// The loading scene: the background build and its bar, the double tap, the
// hints and the screen fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "menus/AsyncLoad.h"
#include "menus/HintsDialogue.h"
#include "menus/LoadSceneScreenSize.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/Json.h"
#include "engine/Storage.h"
#include "art/LogoPainter.h"
#include "scenes/ContentFolder.h"
#include "scenes/GameAssets.h"
#include "scenes/LoadingScene.h"

namespace mr {
namespace {

// Drives the loading scene's components with simulated frames and checks what the player would
// see. Loader tests step a two-scene game through SceneManager. Most hint tests and the screen-fit
// test build a Scene by hand, call Begin once, then repeat Time::Advance and Frame. The two tests
// of the game's own scene also wait on the real clock, because pictures are painted outside the
// frame loop. Time, SceneManager, Screen and Trace are shared by the whole process, so tests reset
// what they depend on and put back what they change.
constexpr float kDt = 1.f / 60;

// A loading scene with just its loader, and a "main" scene of four build steps.
class AsyncLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        SceneManager::Reset();
        // The step captures the fixture and stores the loader it creates, so loader is null until
        // Loading has been built. Tests use it straight after Open, which relies on LoadScene
        // having run this step by then.
        SceneManager::RegisterBuilder("Loading", [this] {
            return std::vector<SceneBuild::Step>{[this](Scene& s) {
                GameObject& o = s.CreateObject("TapToStart");
                loader = &o.AddComponent<AsyncLoad>();
                // Copied when the step runs, so a test has to set preload before it calls Open.
                loader->preLoadScene = preload;
                // The invitation is an object apart from the loader's, so its active state can be
                // checked on its own.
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
        // Adding a half rounds to the nearest whole frame, where plain truncation could lose one
        // to float error. Run(2.9f) gives 174 frames and Run(0.3f) gives 18.
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) SceneManager::Step(kDt);
    }
    bool OnMain() const { return SceneManager::active()->name == "Main"; }
    // Calls the click handler directly with a default event, with no input system between. The
    // loader belongs to the Loading scene, so this is for use after Open and before the switch to
    // Main.
    void Tap() {
        PointerEventData e;
        loader->OnPointerClick(e);
    }

    // Not owned: it points into the Loading scene and is set anew each time that scene is built.
    AsyncLoad* loader = nullptr;
    bool preload = false;
};

TEST_F(AsyncLoadTest, WaitsThreeSecondsThenFillsTheBarAndHoldsTheSwitch) {
    Open();
    // Gives the bar a known start, so the check at 2.9 seconds compares with a value the test
    // chose.
    loader->loadBar->fillAmount = 0;
    Run(2.9f);
    EXPECT_EQ(loader->progress(), 0);
    EXPECT_EQ(loader->loadBar->fillAmount, 0);
    EXPECT_FALSE(loader->clickToStartTheGame->activeSelf());
    // Now at 3.2 seconds, just past the wait, where some progress must show. One more second, to
    // 4.2, has to be enough to fill the bar.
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
    // Only brings the clock close to the end of the wait. The loop then goes frame by frame to the
    // first sign of progress, so the tap lands during the fill however the summed frame times
    // round.
    Run(3);
    while (loader->progress() == 0) SceneManager::Step(kDt);
    // Guards the premise: if progress had jumped almost to full in one frame, the tap would no
    // longer test the filling stage.
    ASSERT_LT(loader->progress(), 0.9f);
    EXPECT_FALSE(loader->clickToStartTheGame->activeSelf()) << "no invitation before the bar is full";
    Tap();
    EXPECT_EQ(loader->clicks(), 0);
}

TEST_F(AsyncLoadTest, PreloadSwitchesWithoutATap) {
    preload = true;
    Open();
    // 270 frames: three seconds of waiting, and the remaining 1.5 for the fill and the switch.
    Run(4.5f);
    EXPECT_TRUE(OnMain());
}

TEST_F(AsyncLoadTest, TwoTapsWithinHalfASecondStartTheGameButSlowerOnesDoNot) {
    struct Case { float gap; bool starts; };
    for (Case c : {Case{0.6f, false}, Case{0.4f, true}}) {
        // The framework calls SetUp once per test, not once per case, so it is called again here
        // to give each case a fresh clock, fresh scenes and a loader with no taps.
        SetUp();
        Open();
        Tap();   // too early: ignored
        EXPECT_EQ(loader->clicks(), 0);
        Run(4.5f);
        Tap();
        // The gaps lie on either side of the half-second limit of 30 frames: 0.6 is 36 frames and
        // must fail, 0.4 is 24 and must start the game.
        Run(c.gap);
        // If one tap had already switched scenes, loader would point into the scene that was left,
        // so the second tap is skipped.
        if (!OnMain()) Tap();
        Run(1.5f);
        EXPECT_EQ(OnMain(), c.starts) << "taps " << c.gap << " s apart";
    }
}

TEST(HintsDialogueTest, ShowsEveryHintOncePerPassOneEveryFiveSeconds) {
    Time::Reset();
    Scene scene("hints");
    GameObject& o = scene.CreateObject("Hints");
    auto& hints = o.AddComponent<HintsDialogue>();
    hints.dialogueText = &o.AddComponent<UIText>();
    for (const char* t : {"a", "b", "c", "d"}) hints.dialogue.push_back({t, nullptr});
    scene.Begin();
    std::vector<std::string> shown;
    // 1230 frames are 20.5 seconds. Changes at about 5, 10, 15 and 20 seconds after the first hint
    // give at most five entries.
    for (int frame = 0; frame < 60 * 20 + 30; ++frame) {
        Time::Advance(kDt);
        scene.Frame();
        // Records changes only. If the last hint of one pass is also the first of the next, the
        // two merge into one entry, which is why four entries are enough below.
        if (shown.empty() || shown.back() != hints.dialogueText->text) shown.push_back(hints.dialogueText->text);
    }
    ASSERT_GE(shown.size(), 4u);
    std::vector<std::string> firstPass(shown.begin(), shown.begin() + 4);
    // Sorting removes the order, which is random, and leaves just the question of whether the
    // first four are all different.
    std::sort(firstPass.begin(), firstPass.end());
    EXPECT_EQ(firstPass, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_LE(shown.size(), 5u) << "one hint every 5 seconds over 20 seconds";
}

TEST(HintsDialogueTest, EachPassIsShuffledAgain) {
    Time::Reset();
    Scene scene("hints");
    GameObject& o = scene.CreateObject("Hints");
    auto& hints = o.AddComponent<HintsDialogue>();
    hints.dialogueText = &o.AddComponent<UIText>();
    for (const char* t : {"a", "b", "c", "d"}) hints.dialogue.push_back({t, nullptr});
    scene.Begin();
    std::vector<std::string> passes;   // each pass's hints in the order shown
    for (int slot = 0; slot < 4 * 12; ++slot) {
        for (int frame = 0; frame < 50; ++frame) {   // 5 seconds a hint
            Time::Advance(0.1f);
            scene.Frame();
        }
        // Four slots make a pass, so each string collects four letters, such as "cadb".
        if (slot % 4 == 0) passes.emplace_back();
        passes.back() += hints.dialogueText->text;
    }
    // Each pass is copied because sorting it in place would destroy the order that the comparison
    // below needs.
    for (std::string pass : passes) {
        std::sort(pass.begin(), pass.end());
        EXPECT_EQ(pass, "abcd") << "every hint once a pass";
    }
    // Twelve passes in one order would happen once in 24^11 shuffles.
    EXPECT_NE(std::count(passes.begin(), passes.end(), passes[0]), long(passes.size())) << "the order changes between passes";
}

// The shuffle can put any hint first, also for the very first pass: two hints come out in both orders, and
// scenes opened one after another do not all start on the same hint.
TEST(HintsDialogueTest, TheShuffleReachesEveryOrderAndTheFirstPassIsShuffledToo) {
    HintsDialogue pair;
    std::set<std::string> orders;
    for (int n = 0; n < 200; ++n) {
        // The list goes back to a, b before each shuffle, so each result comes from one shuffle
        // and not from the sum of earlier ones.
        pair.dialogue = {{"a", nullptr}, {"b", nullptr}};
        pair.Shuffle();
        orders.insert(pair.dialogue[0].hints + pair.dialogue[1].hints);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"ab", "ba"}));
    std::set<std::string> firstShown;
    // Each round builds a new scene and runs a single frame, which must already show a hint. A
    // first pass left in list order would show "a" all 40 times and leave one entry in the set.
    for (int n = 0; n < 40; ++n) {
        Scene scene("hints");
        GameObject& o = scene.CreateObject("Hints");
        auto& hints = o.AddComponent<HintsDialogue>();
        hints.dialogueText = &o.AddComponent<UIText>();
        for (const char* t : {"a", "b", "c", "d", "e", "f", "g", "h"}) hints.dialogue.push_back({t, nullptr});
        scene.Begin();
        Time::Advance(kDt);
        scene.Frame();
        firstShown.insert(hints.dialogueText->text);
    }
    EXPECT_GE(firstShown.size(), 3u) << "40 loading scenes all opened on the same few hints";
}

TEST(HintsDialogueTest, OneHintStaysAndNoHintsShowNothing) {
    Time::Reset();
    Scene scene("hints");
    GameObject& one = scene.CreateObject("One");
    auto& single = one.AddComponent<HintsDialogue>();
    single.dialogueText = &one.AddComponent<UIText>();
    single.dialogue.push_back({"only", nullptr});
    GameObject& none = scene.CreateObject("None");
    auto& empty = none.AddComponent<HintsDialogue>();
    empty.dialogueText = &none.AddComponent<UIText>();
    // A marker text: if the component wrote anything at all, even an empty string, the final check
    // would see it.
    empty.dialogueText->text = "unchanged";
    scene.Begin();
    // Twelve seconds cover two five-second changes, so the single hint goes through the end of its
    // pass twice.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Time::Advance(kDt);
        scene.Frame();
    }
    EXPECT_EQ(single.dialogueText->text, "only");
    EXPECT_EQ(empty.dialogueText->text, "unchanged");
}

// A picture not ready when its hint shows appears as soon as it is; the next hint's picture is never
// replaced by the one still awaited.
TEST(HintsDialogueTest, APictureNotReadyShowsOnceReadyAndOnlyWithItsOwnHint) {
    Time::Reset();
    Scene scene("hints");
    GameObject& o = scene.CreateObject("Hints");
    auto& hints = o.AddComponent<HintsDialogue>();
    hints.dialogueText = &o.AddComponent<UIText>();
    hints.hintsImage = &o.AddComponent<UIImage>();
    // The images stay empty, since the checks compare pointers and never pixels.
    auto late = std::make_shared<Image>(), other = std::make_shared<Image>();
    bool lateReady = false;
    // The supplier returns null while the picture is not ready. It captures lateReady by
    // reference, so flipping the flag changes what the next call returns.
    hints.dialogue.push_back({"late", [&] { return lateReady ? late : nullptr; }});
    hints.dialogue.push_back({"other", [&] { return other; }});
    scene.Begin();
    // Returns at once if the text is already showing, so it works whichever hint the shuffle puts
    // first.
    auto runUntil = [&](const std::string& text) {   // at most a minute of hints
        for (int frame = 0; frame < 600 && hints.dialogueText->text != text; ++frame) {
            Time::Advance(0.1f);
            scene.Frame();
        }
        return hints.dialogueText->text == text;
    };
    auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Time::Advance(0.1f);
            scene.Frame();
        }
    };
    ASSERT_TRUE(runUntil("late"));
    run(5);
    EXPECT_EQ(hints.hintsImage->sprite, nullptr) << "no picture while it is not ready";
    EXPECT_FALSE(hints.hintsImage->enabled) << "nor a plain rectangle in its place";
    ASSERT_TRUE(runUntil("other"));
    // The late picture becomes ready only after its hint has gone. A request left over from that
    // hint would overwrite the sprite in the next two frames.
    lateReady = true;
    run(2);
    EXPECT_EQ(hints.hintsImage->sprite, other) << "the picture still awaited does not replace the next hint's";
    EXPECT_TRUE(hints.hintsImage->enabled);
    ASSERT_TRUE(runUntil("late"));
    EXPECT_EQ(hints.hintsImage->sprite, late);
    lateReady = false;
    hints.dialogue[0].picture = [&] { return lateReady ? late : nullptr; };
    // Leaving "late" and coming back makes it open again with no picture, so the frame after the
    // flag flips shows the picture arriving in the middle of a hint.
    ASSERT_TRUE(runUntil("other"));
    ASSERT_TRUE(runUntil("late"));
    run(3);
    ASSERT_EQ(hints.hintsImage->sprite, nullptr);
    lateReady = true;
    run(1);
    EXPECT_EQ(hints.hintsImage->sprite, late) << "the picture shows as soon as it is ready";
    EXPECT_TRUE(hints.hintsImage->enabled);
}

// The game's own loading scene: every hint shows with the picture that hints.json names for
// it. The first frame does not wait for a picture: the pictures are painted aside once the first
// hint shows, and the shown hint's picture appears within moments.
TEST(LoadingSceneHintsTest, EveryHintShowsWithItsOwnPictureOnceItIsPainted) {
    std::string text;
    Json hints;
    ASSERT_TRUE(Storage::ReadAll(ContentFolder::Shipped().HintsFile(), text) && ParseJson(text, hints));
    std::map<std::string, std::string> pictureOf;
    // Keyed by text, because the text on screen is all the test can read to tell which hint is
    // showing.
    for (const Json& h : hints["hints"]) pictureOf[h["text"].get<std::string>()] = h["picture"].get<std::string>();
    Time::Reset();
    SceneManager::Reset();
    SceneManager::RegisterBuilder("Loading", [] { return LoadingSceneSteps(); });
    SceneManager::RegisterBuilder("Main", [] { return std::vector<SceneBuild::Step>{}; });
    SceneManager::LoadScene("Loading");
    SceneManager::Step(kDt);
    Scene& scene = *SceneManager::active();
    const UIText& hint = *scene.Find("HintText")->GetComponent<UIText>();
    const UIImage& picture = *scene.Find("HintPicture")->GetComponent<UIImage>();
    // Frames go on (without game time passing) until the picture shows or 20 seconds have gone by.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto before = [&] { return std::chrono::steady_clock::now() < deadline; };
    // A zero step lets the scene pick up a finished picture without using up the hint's five
    // seconds, so the first hint is still the one showing afterwards.
    while (!picture.sprite && before()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SceneManager::Step(0);
    }
    ASSERT_NE(picture.sprite, nullptr) << "the first hint's picture never showed: " << hint.text;
    EXPECT_EQ(picture.sprite, GameAssets::HintPicture(pictureOf[hint.text])) << "another picture beside: " << hint.text;
    // Every other picture is finished before the pass, so that each frame of it can be checked.
    for (const auto& [text, name] : pictureOf) {
        while (!GameAssets::HintPicture(name) && before()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_NE(GameAssets::HintPicture(name), nullptr) << "never painted: " << name;
    }
    std::set<std::string> seen;
    // Five seconds per hint plus one hint's time to spare: ten hints would give 3300 frames, or 55
    // seconds of game time.
    for (int frame = 0; frame < 60 * 5 * int(pictureOf.size() + 1); ++frame) {
        // Has to come before the lookup below, since operator[] would add an unknown text to the
        // map and change the size that the last check compares with.
        ASSERT_EQ(pictureOf.count(hint.text), 1u) << "not a hint of hints.json: " << hint.text;
        ASSERT_NE(picture.sprite, nullptr) << "no picture beside: " << hint.text;
        ASSERT_EQ(picture.sprite, GameAssets::HintPicture(pictureOf[hint.text])) << "another picture beside: " << hint.text;
        seen.insert(hint.text);
        SceneManager::Step(kDt);
    }
    EXPECT_EQ(seen.size(), pictureOf.size()) << "every hint shows within a pass";
    SceneManager::Reset();
}

// The game's own loading scene built without a window: the first frame does not wait for the title,
// which is painted aside and shows within moments, the picture the title painter makes.
TEST(LoadingSceneTitleTest, TheTitleShowsOnceItIsPaintedAside) {
    Time::Reset();
    SceneManager::Reset();
    SceneManager::RegisterBuilder("Loading", [] { return LoadingSceneSteps(); });
    SceneManager::RegisterBuilder("Main", [] { return std::vector<SceneBuild::Step>{}; });
    SceneManager::LoadScene("Loading");
    SceneManager::Step(kDt);
    const UIImage& title = *SceneManager::active()->Find("Logo")->GetComponent<UIImage>();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!title.sprite && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SceneManager::Step(0);
    }
    ASSERT_NE(title.sprite, nullptr) << "the title never showed";
    EXPECT_EQ(title.sprite, GameAssets::Logo()) << "the picture kept is the one shown";
    EXPECT_EQ(title.sprite, GameAssets::Sprites().Get("ui_logo")) << "the library holds the same";
    // Paint makes a separate image here, so the pixels are compared instead of the pointers. This
    // needs the painter to give the same result on each run.
    EXPECT_TRUE(title.sprite->rgba == LogoPainter::Paint()->rgba) << "the title painter's picture";
    SceneManager::Reset();
}

TEST(LoadSceneScreenSizeTest, FitsTwoToOneAndWiderScreensAndLogsTheRatio) {
    struct Case { int w, h; Vec3 scale; Vec2 text, picture; const char* logged; };
    // The ratios are 2160/1080 = 2, 2214/1080 = 2.05 and 1920/1080 = 1.7777778. The last is below
    // two to one, so its expected values are simply the ones the test sets beforehand.
    const Case cases[] = {
        {2160, 1080, {0.67f, 0.58f, 1}, {52, -110}, {501, -101}, "screenSize: 2"},
        {2214, 1080, {0.67f, 0.55f, 1}, {52, -116}, {501, -111}, "screenSize: 2.05"},
        {1920, 1080, {1, 1, 1}, {7, 7}, {9, 9}, "screenSize: 1.7777778"},
    };
    std::ostringstream trace;
    Trace::Enable(&trace);
    for (const Case& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        Time::Reset();
        Scene scene("fit");
        GameObject& o = scene.CreateObject("Fit");
        auto& fit = o.AddComponent<LoadSceneScreenSize>();
        GameObject& bg = scene.CreateObject("Background");
        fit.bgTransform = &bg;
        fit.dialogueText = &scene.CreateObject("Text").AddComponent<RectTransform>();
        fit.dialogueImg = &scene.CreateObject("Picture").AddComponent<RectTransform>();
        fit.dialogueText->anchoredPosition = {7, 7};
        fit.dialogueImg->anchoredPosition = {9, 9};
        scene.Begin();
        // Drops whatever was traced up to Begin, so the ratio has to be logged during the frame
        // itself.
        trace.str("");
        Time::Advance(kDt);
        scene.Frame();
        EXPECT_EQ(bg.transform.localScale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(fit.dialogueText->anchoredPosition, c.text) << c.w << "x" << c.h;
        EXPECT_EQ(fit.dialogueImg->anchoredPosition, c.picture) << c.w << "x" << c.h;
        // The closing quote is part of the search, otherwise "screenSize: 2" would also match
        // "screenSize: 2.05".
        EXPECT_NE(trace.str().find(std::string("\"text\":\"") + c.logged + "\""), std::string::npos) << trace.str();
    }
    // Tracing must stop before the local stream it writes to goes out of scope. The screen size is
    // global too and is set back to 2160x1080 for the tests that follow.
    Trace::Enable(nullptr);
    Screen::width = 2160;
    Screen::height = 1080;
}

}  // namespace
}  // namespace mr
