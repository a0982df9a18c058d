// A level's gate: shut in its wall cell with the flag out at each start, opened by
// the car on the flag while the level is in play, with its sound, its trace and
// the first-time hint, once per player.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Trace.h"
#include "engine/draw/Tile.h"
#include "engine/ui/UIText.h"
#include "play/LevelGate.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "support/LevelWorld.h"

namespace mr {
namespace {

// Puts one gate into a short corridor and checks when it shuts, when it opens and what opening
// sets off. The first test calls the gate directly and follows the wall tile, the bars and flag,
// the sound, the trace and the hint through several starts. The second steps frames and lets a
// visitor touch the flag, so opening depends on who comes and on the level's status. The gate is
// wired by hand to the world's tutorial and level and to a records component of its own, and a
// shared trace stream collects its events.
const std::vector<std::string> maze = {
    "#######",
    "#S....#",
    "#######",
};

class LevelGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Begin();
        records = &world.scene.CreateObject("Records").AddComponent<LevelRecords>();
        world.Step();
        gateObject = &world.AddTouchable("Gate", "Untagged", {4, 1});
        gate = &gateObject->AddComponent<LevelGate>();
        // The same place as the touchable object, cell (4, 1), so touching the flag and freeing
        // the wall concern one spot.
        gate->cell = {4.f, 1.f, 0.f};
        gate->bars = &gateObject->AddChild("Bars");
        gate->flag = &gateObject->AddChild("Flag");
        sound = &gateObject->AddComponent<AudioSource>();
        sound->clip = std::make_shared<AudioClip>();
        gate->openSound = sound;
        gate->records = records;
        gate->tutorial = world.tutorial;
        gate->levelManager = world.level;
        Trace::Enable(&trace);
    }
    // The trace keeps a pointer to the fixture's stream, so it is switched off before the fixture
    // is destroyed.
    void TearDown() override { Trace::Enable(nullptr); }
    int GateEvents() const {
        const std::string text = trace.str(), key = "\"ev\":\"gate\"";
        int n = 0;
        // Each search starts one character past the last hit, so the loop moves on and ends when
        // the key isn't found again.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) ++n;
        return n;
    }

    test::LevelWorld world{maze};
    LevelRecords* records = nullptr;
    GameObject* gateObject = nullptr;
    LevelGate* gate = nullptr;
    AudioSource* sound = nullptr;
    std::ostringstream trace;
    // The wall map is checked for this very tile by pointer, which shows that Close placed the
    // tile it was given.
    const TilePtr closing = std::make_shared<Tile>();
};

TEST_F(LevelGateTest, AStartShutsItsCellAndOpeningFreesItOnceWithSoundTraceAndHint) {
    const Vec3Int cell{4, 1, 0};
    gate->Close(world.walls, closing);
    EXPECT_EQ(world.walls->GetTile(cell), closing);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(gate->bars->activeSelf());
    EXPECT_TRUE(gate->flag->activeSelf());
    gate->Open();
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(world.walls->GetTile(cell), nullptr);
    EXPECT_FALSE(gate->bars->activeSelf());
    EXPECT_FALSE(gate->flag->activeSelf());
    EXPECT_EQ(sound->playSerial(), 1u);
    EXPECT_EQ(GateEvents(), 1);
    EXPECT_NE(trace.str().find("\"ev\":\"gate\",\"value\":\"open\""), std::string::npos) << trace.str();
    EXPECT_EQ(world.tutorial->descriptionTutorialText->text, LevelGate::hintText);
    EXPECT_TRUE(records->HintShown(LevelGate::hintName));
    // A second call on an open gate must change nothing, or a car that stays on the flag could
    // repeat the sound and the trace event.
    gate->Open();
    EXPECT_EQ(sound->playSerial(), 1u) << "an open gate opens once";
    EXPECT_EQ(GateEvents(), 1);

    // The text is blanked so that a second hint would show. The records remember the hint across
    // starts, so the next opening plays its sound and leaves the text empty.
    world.tutorial->descriptionTutorialText->text = "";
    gate->Close(world.walls, closing);   // the next start
    gate->Open();
    EXPECT_EQ(sound->playSerial(), 2u);
    EXPECT_EQ(world.tutorial->descriptionTutorialText->text, "") << "the hint was shown before";
    gate->Close(world.walls, closing);
    // Clear frees the cell without the effects of opening, so the play count stays at 2.
    gate->Clear(world.walls);
    EXPECT_EQ(world.walls->GetTile(cell), nullptr) << "cleared before a start reads the walls";
    EXPECT_EQ(sound->playSerial(), 2u) << "silently";
}

TEST_F(LevelGateTest, OnlyTheCarOnTheFlagWhileTheLevelIsInPlayOpensIt) {
    struct Case { const char* name; const char* tag; bool pause; bool opens; };
    const Case cases[] = {
        {"an enemy on the flag", "Enemy", false, false},
        {"the car while paused", "Player", true, false},
        {"the car in play", "Player", false, true},
    };
    for (const Case& c : cases) {
        world.StartRun();
        gate->Close(world.walls, closing);
        world.Step(2);
        // The visitor starts at (8, 8), outside the maze, and is moved onto the flag once the
        // case's status is set. The contact therefore begins under the status being checked.
        GameObject& visitor = world.AddTouchable("Visitor", c.tag, {8, 8});
        if (c.pause) world.game->PauseGame();
        visitor.transform.SetPosition(Vec3{4, 1, 0});
        world.Step(2);
        EXPECT_EQ(gate->IsOpen(), c.opens) << c.name;
        // Removed and stepped once, so the visitor is gone from the gate before the next case
        // shuts it.
        world.scene.Destroy(&visitor);
        world.Step();
        // The paused case may leave this menu open, so it is closed for the case that follows.
        world.pauseMenu->Play("Closed");
    }
}

}  // namespace
}  // namespace mr
