// Which car positions a bridge carries: those whose nearest cell is the bridge's, halves rounded upward as the
// tilemap rounds; and the car driving onto one: its sound and trace each time, the first-time hint once.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/data/Trace.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIText.h"
#include "play/BridgeDeck.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// Checks which positions a deck of cells carries and what happens when a car comes onto one. The
// first test asks Carries directly for positions near the rounding edges; the second moves a car
// through a scene frame by frame and reads the sound's play count, the trace and the tutorial
// text. That second test is one continuous drive, so its checks depend on where the car stood in
// the frame before.
TEST(BridgeDeck, CarriesACarWhoseNearestCellIsABridges) {
    BridgeDeck deck;
    deck.cells = {{3, 2}, {7, 5}};
    struct Case { Vec2 car; bool carried; };
    // 2.5 becomes 3 and is carried, while 3.5 becomes 4 and is not. The last two cases join one
    // bridge's x with the other's y: both coordinates must match the same cell.
    for (const Case& c : {Case{{3, 2}, true}, Case{{3.49f, 2}, true}, Case{{2.5f, 2}, true}, Case{{3.5f, 2}, false},
                          Case{{2.49f, 2}, false}, Case{{3, 1.7f}, true}, Case{{3, 2.49f}, true}, Case{{3, 1.49f}, false},
                          Case{{3, 2.5f}, false}, Case{{7, 5}, true}, Case{{7, 2}, false}, Case{{3, 5}, false}})
        EXPECT_EQ(deck.Carries(c.car), c.carried) << c.car.x << ", " << c.car.y;
    EXPECT_FALSE(deck.CarriesCar()) << "no car";
}

TEST(BridgeDeck, DrivingOntoABridgeSoundsAndTracesEachTimeAndHintsOnce) {
    test::TempDir data;
    ASSERT_TRUE(test::ResetRuntime(data.path));
    Scene scene{"Main"};
    GameObject& car = scene.CreateObject("Car");
    GameObject& level = scene.CreateObject("Level");
    auto& deck = level.AddComponent<BridgeDeck>();
    deck.cells = {{5, 5}};
    deck.car = &car;
    auto& sound = level.AddComponent<AudioSource>();
    sound.clip = std::make_shared<AudioClip>();
    deck.driveSound = &sound;
    deck.records = &scene.CreateObject("Records").AddComponent<LevelRecords>();
    GameObject& panel = scene.CreateObject("Tutorial");
    deck.tutorial = &panel.AddComponent<Tutorial>();
    deck.tutorial->descriptionTutorialText = &panel.AddComponent<UIText>();
    std::ostringstream trace;
    Trace::Enable(&trace);
    scene.Begin();
    auto frameAt = [&](Vec2 at) {
        car.transform.SetPosition(Vec3{at.x, at.y, 0});
        Time::Advance(1.f / 60);
        scene.Frame();
    };
    frameAt({3, 5});
    EXPECT_FALSE(deck.CarriesCar());
    EXPECT_EQ(sound.playSerial(), 0u);
    frameAt({4.6f, 5});
    EXPECT_TRUE(deck.CarriesCar());
    EXPECT_EQ(sound.playSerial(), 1u);
    // The trace names the bridge's cell, 5, and not the car's own x of 4.6.
    EXPECT_NE(trace.str().find("\"ev\":\"bridge\",\"x\":5,\"y\":5}"), std::string::npos) << trace.str();
    EXPECT_EQ(deck.tutorial->descriptionTutorialText->text, BridgeDeck::hintText);
    frameAt({5, 5});
    // 5.3 still rounds to 5, so the car has not left the bridge and nothing may sound again.
    frameAt({5.3f, 5});
    EXPECT_EQ(sound.playSerial(), 1u) << "once per drive onto it";
    // Emptied so that a second hint would show up below.
    deck.tutorial->descriptionTutorialText->text = "";
    frameAt({6, 5});
    frameAt({5, 5});
    EXPECT_EQ(sound.playSerial(), 2u) << "and again the next time";
    EXPECT_EQ(deck.tutorial->descriptionTutorialText->text, "") << "the hint only the first time";
    deck.car = nullptr;
    frameAt({5, 5});
    EXPECT_FALSE(deck.CarriesCar()) << "no car: none on the bridge";
    // The stream is a local, so tracing lets go of it before it is destroyed.
    Trace::Enable(nullptr);
}

}  // namespace
}  // namespace mr
