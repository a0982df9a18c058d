// Building scenes: by name at once, or in steps across frames with progress that stops at 0.9 while
// the switch is held back, then the switch.
#include <gmock/gmock.h>

#include <stdexcept>

#include "Recorder.h"
#include "SceneTest.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneManager.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// With four steps, each Advance runs one and adds 0.9 / 4 = 0.225 to the progress, so the fourth
// call reaches 0.9. The other four calls of the loop find no step left: the progress stays put and
// built stays at 4. The last tenth belongs to the switch itself and shows up only once TakeScene
// has handed the scene over.
TEST(SceneBuild, ProgressRunsToNineTenthsAndWaitsThereForTheSwitch) {
    int built = 0;
    SceneBuild build("Main", {[&](Scene&) { ++built; }, [&](Scene&) { ++built; }, [&](Scene&) { ++built; },
                              [&](Scene&) { ++built; }});
    EXPECT_FLOAT_EQ(build.progress(), 0);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        build.Advance();
        seen.push_back(build.progress());
        EXPECT_EQ(build.TakeScene(), nullptr) << "held back";
    }
    EXPECT_THAT(seen,
                ::testing::Pointwise(::testing::FloatEq(), {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(built, 4);
    build.allowSceneActivation = true;
    auto scene = build.TakeScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name, "Main");
    EXPECT_FLOAT_EQ(build.progress(), 1);
    EXPECT_TRUE(build.isDone());
    EXPECT_EQ(build.TakeScene(), nullptr) << "handed over once";
}

// TakeScene needs both the flag and a finished list of steps. With the flag set from the start it
// is asked after 0, 1 and 2 of the two steps, and only the last call gets a scene.
TEST(SceneBuild, AllowingTheSwitchEarlyStillRunsEveryStepFirst) {
    int built = 0;
    SceneBuild build("Main", {[&](Scene&) { ++built; }, [&](Scene&) { ++built; }});
    build.allowSceneActivation = true;
    EXPECT_EQ(build.TakeScene(), nullptr);
    build.Advance();
    EXPECT_EQ(build.TakeScene(), nullptr);
    build.Advance();
    EXPECT_NE(build.TakeScene(), nullptr);
    EXPECT_EQ(built, 2);
}

class SceneManagerTest : public ::testing::Test {
protected:
    Journal journal;
    void SetUp() override {
        // The clock and the manager are shared by the whole process, so both are put back before a
        // test registers its own builders.
        Time::Reset();
        SceneManager::Reset();
        // A scene of one recording object, built in `steps` steps.
        auto builder = [this](std::string name, int steps) {
            // The returned function makes a fresh list of steps on each call. It captures name and
            // steps by value because it is called long after the call to builder has returned; the
            // journal is reached through the fixture.
            return [this, name, steps] {
                std::vector<SceneBuild::Step> list;
                for (int i = 0; i < steps; ++i)
                    list.push_back([this, name, i](Scene& s) {
                        journal.push_back(name + " step " + std::to_string(i));
                        // Only step 0 makes an object, so a scene holds one Recorder however many
                        // steps it has, and "Main" with three steps still logs a single
                        // "Main:awake".
                        if (i == 0) s.CreateObject(name).AddComponent<Recorder>(journal, name);
                    });
                return list;
            };
        };
        // The order of registration gives the build numbers: "Loading" is 0 and "Main" is 1.
        SceneManager::RegisterBuilder("Loading", builder("Loading", 1));
        SceneManager::RegisterBuilder("Main", builder("Main", 3));
    }
    void TearDown() override { SceneManager::Reset(); }
};

TEST_F(SceneManagerTest, ABackgroundBuildKeepsTheOldSceneUntilTheSwitchIsAllowedThenKeepsTheNewOne) {
    SceneManager::LoadScene("Loading");
    ASSERT_NE(SceneManager::active(), nullptr);
    EXPECT_EQ(SceneManager::active()->name, "Loading");
    EXPECT_EQ(journal, (Journal{"Loading step 0", "Loading:awake", "Loading:enable"}));
    journal.clear();

    SceneBuild* build = SceneManager::LoadSceneAsync("Main");
    // "Main" has three steps, so six frames leave three to spare in which the build waits at 0.9
    // and "Loading" stays active.
    for (int i = 0; i < 6; ++i) SceneManager::Step(0.25f);
    EXPECT_FLOAT_EQ(build->progress(), 0.9f);
    EXPECT_EQ(SceneManager::active()->name, "Loading");
    // Entries picked by "Main" cover the build steps and the handlers alike, so equality with the
    // three steps alone also shows that no handler ran.
    EXPECT_EQ(EntriesOf(journal, "Main"), (Journal{"Main step 0", "Main step 1", "Main step 2"}))
        << "a scene being built runs none of its handlers";

    build->allowSceneActivation = true;
    // A single frame is enough for the switch. It logs awake and enable but no update, so the
    // three updates counted at the end come from the three frames that follow.
    SceneManager::Step(0.25f);
    ASSERT_EQ(SceneManager::active()->name, "Main");
    EXPECT_FLOAT_EQ(build->progress(), 1);
    EXPECT_EQ(EntriesOf(journal, "Main:"), (Journal{"Main:awake", "Main:enable"}));
    for (int i = 0; i < 3; ++i) SceneManager::Step(0.25f);
    ASSERT_NE(SceneManager::active(), nullptr) << "the new scene stays after the switch";
    EXPECT_EQ(SceneManager::active()->name, "Main");
    EXPECT_EQ(EntriesOf(journal, "Main:update").size(), 3u);
}

// A number past the last builder gives an empty name from SceneName, while loading by such a
// number throws, as does loading an unregistered name.
TEST_F(SceneManagerTest, ScenesAreNamedByTheirBuildNumberAndUnknownScenesAreRefused) {
    EXPECT_EQ(SceneManager::SceneName(0), "Loading");
    EXPECT_EQ(SceneManager::SceneName(1), "Main");
    EXPECT_EQ(SceneManager::SceneName(2), "");
    SceneBuild* build = SceneManager::LoadSceneAsync(1);
    build->allowSceneActivation = true;
    // Three frames cover the three steps of "Main" and the switch, which therefore happens in the
    // same frame as the last step when it is already allowed.
    for (int i = 0; i < 3; ++i) SceneManager::Step(0.25f);
    ASSERT_NE(SceneManager::active(), nullptr);
    EXPECT_EQ(SceneManager::active()->name, "Main");
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::runtime_error);
    EXPECT_THROW(SceneManager::LoadSceneAsync(7), std::runtime_error);
}

}  // namespace
}  // namespace mr::test
