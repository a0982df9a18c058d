// The one-way cells: which steps an arrow allows, the sound of driving onto
// one, and the first-time hint, opened once per player.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Trace.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIText.h"
#include "play/OneWayRoad.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// Builds a scene by hand with one OneWayRoad, its sound, a record of shown hints and a hint panel,
// then calls the road directly with points and steps instead of driving a car. Results are read
// from the sound's play count, the panel's text and state, the hint record and the trace stream.
// SetUp leaves the scene unbegun, so the tests that enter a cell or refuse a step call
// scene.Begin() first, while the test of the plain rules does without it. The raw pointers refer
// to components created in the scene and must not be used after it is gone.
class OneWayRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::ResetRuntime(data.path));
        GameObject& level = scene.CreateObject("Level");
        road = &level.AddComponent<OneWayRoad>();
        // Each entry pairs a cell with the way its arrow points, one for each of the four
        // directions. Y grows upward, so {0, -1} at {5, 5} is a down arrow.
        road->arrows = {{{3, 2}, {1, 0}}, {{5, 5}, {0, -1}}, {{7, 2}, {-1, 0}}, {{9, 9}, {0, 1}}};
        sound = &level.AddComponent<AudioSource>();
        sound->clip = std::make_shared<AudioClip>();
        road->passSound = sound;
        records = &scene.CreateObject("Records").AddComponent<LevelRecords>();
        road->records = records;
        GameObject& panel = scene.CreateObject("Tutorial");
        tutorial = &panel.AddComponent<Tutorial>();
        tutorial->animator = &panel.AddComponent<Animator>();
        auto panelStates = std::make_shared<AnimatorController>();
        // The panel starts in Shut and goes to Open on the Open trigger, so its state tells
        // whether a hint was opened.
        panelStates->states = {{"Shut", nullptr, 1}, {"Open", nullptr, 1}};
        AnimatorTransition open;
        open.to = "Open";
        open.conditions.push_back({AnimatorCondition::Trigger, "Open"});
        panelStates->transitions = {open};
        panelStates->defaultState = "Shut";
        tutorial->animator->controller = panelStates;
        tutorial->descriptionTutorialText = &panel.AddComponent<UIText>();
        road->tutorial = tutorial;
        Trace::Enable(&trace);
    }
    // The trace writes into the fixture's last member, which is destroyed first. Detaching it here
    // keeps anything that runs while the scene is torn down from writing to a dead stream.
    void TearDown() override { Trace::Enable(nullptr); }

    // Trace events named `ev` so far.
    int Traced(const std::string& ev) const {
        // The key includes the closing quote, so a count of one_way leaves out one_way_refused.
        const std::string text = trace.str(), key = "\"ev\":\"" + ev + "\"";
        int n = 0;
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) ++n;
        return n;
    }

    test::TempDir data;
    Scene scene{"Main"};
    OneWayRoad* road = nullptr;
    AudioSource* sound = nullptr;
    LevelRecords* records = nullptr;
    Tutorial* tutorial = nullptr;
    std::ostringstream trace;
};

// A step is refused when it runs straight against the arrow of the cell it leaves or of the cell
// it enters; crossing sideways is free. From {4, 2} the step {-1, 0} enters {3, 2}, whose arrow is
// {1, 0}, so the answer is false. The point {4.1, 1.9} gives the same answer because it counts as
// cell {4, 2}.
TEST_F(OneWayRoadTest, AnArrowHoldsBackOnlyTheStepsAgainstIt) {
    struct Case { const char* name; Vec2 from, step; bool allowed; };
    const Case cases[] = {
        {"onto a right arrow from its left", {2, 2}, {1, 0}, true},
        {"onto a right arrow from its right", {4, 2}, {-1, 0}, false},
        {"off a right arrow to the right", {3, 2}, {1, 0}, true},
        {"off a right arrow to the left", {3, 2}, {-1, 0}, false},
        {"off a right arrow upward", {3, 2}, {0, 1}, true},
        {"onto a right arrow from above", {3, 3}, {0, -1}, true},
        {"onto a down arrow from below", {5, 4}, {0, 1}, false},
        {"off a down arrow downward", {5, 5}, {0, -1}, true},
        {"a car a little off its point", {4.1f, 1.9f}, {-1, 0}, false},
        {"onto a left arrow from its left", {6, 2}, {1, 0}, false},
        {"off a left arrow to the left", {7, 2}, {-1, 0}, true},
        {"onto an up arrow from above", {9, 10}, {0, -1}, false},
        {"off an up arrow upward", {9, 9}, {0, 1}, true},
        {"road without arrows", {8, 8}, {-1, 0}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(road->Allows(c.from, c.step), c.allowed) << c.name;
    EXPECT_EQ(road->WayAt({5.2f, 4.8f}), (Vec2{0, -1}));
    // A cell without an arrow answers the zero vector, even right beside one that has an arrow.
    EXPECT_EQ(road->WayAt({5, 6}), (Vec2{0, 0}));
    EXPECT_EQ(road->WayAt({6, 5}), (Vec2{0, 0}));
}

TEST_F(OneWayRoadTest, DrivingOntoAnArrowSoundsAndTheHintOpensTheFirstTimeEver) {
    scene.Begin();
    road->Entering({7, 7});
    EXPECT_EQ(sound->playSerial(), 0u) << "plain road: silent";
    EXPECT_EQ(Traced("one_way"), 0);
    EXPECT_TRUE(tutorial->descriptionTutorialText->text.empty());

    road->Entering({3, 2});
    EXPECT_EQ(sound->playSerial(), 1u);
    EXPECT_EQ(Traced("one_way"), 1);
    EXPECT_NE(trace.str().find("\"ev\":\"one_way\",\"x\":3,\"y\":2}"), std::string::npos) << trace.str();
    EXPECT_EQ(tutorial->descriptionTutorialText->text, OneWayRoad::hintText);
    EXPECT_TRUE(records->HintShown(OneWayRoad::hintName));
    // The trigger set by the hint moves the panel to Open when the animator is next stepped.
    tutorial->animator->Step(0.01f);
    EXPECT_TRUE(tutorial->animator->IsInState("Open"));

    // The text is replaced so that a second opening would show, as it would write hintText over
    // this.
    tutorial->descriptionTutorialText->text = "another hint";
    road->Entering({5, 5});
    EXPECT_EQ(sound->playSerial(), 2u) << "every arrow sounds";
    EXPECT_EQ(tutorial->descriptionTutorialText->text, "another hint") << "the hint is shown once";
}

TEST_F(OneWayRoadTest, AStepHeldBackIsToldOnceWhileItIsAskedForAgain) {
    scene.Begin();
    records->MarkHintShown(OneWayRoad::hintName);
    road->Refused({4, 2}, {-1, 0});
    road->Refused({4, 2}, {-1, 0});
    EXPECT_EQ(Traced("one_way_refused"), 1);
    road->Refused({4, 2}, {0, -1});
    road->Refused({4, 3}, {0, -1});
    EXPECT_EQ(Traced("one_way_refused"), 3) << "another way or another point is told again";
    // This pair was already told at the start, but other refusals came between. Just the latest
    // one is compared, so it is traced again and the count goes from 3 to 4.
    road->Refused({4, 2}, {-1, 0});
    EXPECT_EQ(Traced("one_way_refused"), 4);
    EXPECT_TRUE(tutorial->descriptionTutorialText->text.empty()) << "the hint was shown in an earlier game";
    tutorial->animator->Step(0.01f);
    EXPECT_TRUE(tutorial->animator->IsInState("Shut"));
}

TEST_F(OneWayRoadTest, TheFirstRefusalOpensTheHintWhenNothingElseHas) {
    scene.Begin();
    road->Refused({4, 2}, {-1, 0});
    EXPECT_EQ(tutorial->descriptionTutorialText->text, OneWayRoad::hintText);
    road->tutorial = nullptr;
    // Forgetting the shown hints makes the next arrow a first one again, this time with no panel
    // to open.
    records->hintsShown.clear();
    road->Entering({3, 2});
    EXPECT_TRUE(records->HintShown(OneWayRoad::hintName)) << "without a panel the hint still counts as shown";
    road->records = nullptr;
    road->tutorial = tutorial;
    tutorial->descriptionTutorialText->text.clear();
    road->Entering({3, 2});
    EXPECT_TRUE(tutorial->descriptionTutorialText->text.empty()) << "without records no hint";
}

}  // namespace
}  // namespace mr
