// The script player's reading of key lines and the order it feeds events in.
#include <gtest/gtest.h>

#include "device/headless/ScriptPlayer.h"
#include "engine/scene/Scene.h"

namespace mr {
namespace {

using Kind = ScriptPlayer::Event::Kind;
using Key = KeyboardControls::Key;

TEST(ScriptPlayer, KeyLinesHoldUntilUpOrForTheirHoldTime) {
    ScriptPlayer script;
    std::string error;
    // The lines stand out of time order, so the test can tell sorting by time from file order: the
    // release at 2 comes first in the text, ahead of its own press at 1.
    ASSERT_TRUE(script.Parse("{\"at\": 2, \"key\": \"left\", \"up\": true}\n"
                             "{\"at\": 1, \"key\": \"left\"}\n"
                             "{\"at\": 0.5, \"key\": \"w\", \"hold\": 0.25}\n"
                             "{\"at\": 3, \"key\": \"escape\"}\n",
                             "keys", error))
        << error;
    struct Expected { double at; Kind kind; Key key; int line; };
    std::vector<Expected> expected = {{0.5, Kind::KeyDown, Key::Up, 3}, {0.75, Kind::KeyUp, Key::Up, 3},
                                      {1, Kind::KeyDown, Key::Left, 2}, {2, Kind::KeyUp, Key::Left, 1},
                                      {3, Kind::KeyDown, Key::Escape, 4}};
    const auto& events = script.Events();
    // A wrong count must end the test here, since the loop indexes events by the expected size.
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(events[i].at, expected[i].at) << i;
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].key, expected[i].key) << i;
        EXPECT_EQ(events[i].line, expected[i].line) << i;
    }
}

TEST(ScriptPlayer, FeedsKeysWhenTheirTimeComesAndFinishes) {
    ScriptPlayer script;
    std::string error;
    ASSERT_TRUE(script.Parse("{\"at\": 0.5, \"key\": \"right\", \"hold\": 1}\n", "keys", error)) << error;
    Scene scene("Empty");
    KeyboardControls keys;
    // Having nothing due yet is a success, not an error.
    ASSERT_TRUE(script.Feed(&scene, keys, 0.4, error));
    EXPECT_EQ(keys.Direction(), (Vec2{0, 0}));
    ASSERT_TRUE(script.Feed(&scene, keys, 0.5, error));
    EXPECT_EQ(keys.Direction(), (Vec2{1, 0}));
    // The release at 0.5 + 1 = 1.5 is still pending.
    EXPECT_FALSE(script.finished());
    ASSERT_TRUE(script.Feed(&scene, keys, 1.6, error));
    EXPECT_EQ(keys.Direction(), (Vec2{0, 0}));
    EXPECT_TRUE(script.finished());
}

TEST(ScriptPlayer, APointerEventWithoutASceneIsRefusedNotACrash) {
    ScriptPlayer script;
    std::string error;
    // Parsing takes no scene, so the tap's target can only be missed when fed.
    ASSERT_TRUE(script.Parse("{\"at\": 0, \"tap\": \"PlayButton\"}\n", "taps", error));
    KeyboardControls keys;
    EXPECT_FALSE(script.Feed(nullptr, keys, 0, error));
    EXPECT_NE(error.find("PlayButton"), std::string::npos) << error;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

}  // namespace
}  // namespace mr
