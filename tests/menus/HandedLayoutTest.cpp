// Laying the controls out for the left hand mirrors or shifts them, and the
// right hand gets them back exactly as built.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "menus/HandedLayout.h"

namespace mr {
namespace {

TEST(HandedLayout, TheLeftHandMirrorsOrShiftsAndTheRightHandRestores) {
    Scene scene{"Main"};
    GameObject& screen = scene.CreateObject("Screen");
    auto& layout = screen.AddComponent<HandedLayout>();
    auto& stick = screen.AddChild("Joystick").AddComponent<RectTransform>();
    // The anchors and pivot are lopsided across the width, so a mirror that forgot one of them
    // would show up in the checks.
    stick.anchorMin = {0, 0};
    stick.anchorMax = {0.25f, 0.5f};
    stick.pivot = {0.25f, 1};
    stick.anchoredPosition = {40, 30};
    auto& pause = screen.AddChild("Pause").AddComponent<RectTransform>();
    pause.anchoredPosition = {-20, 10};
    layout.Mirror(stick);
    layout.Shift(pause, {100, 0});

    // Mirroring reflects x and leaves y: anchors 0 to 0.25 become 1 - 0.25 = 0.75 to 1, with min
    // and max trading places so min stays the smaller. The pivot goes from 0.25 to 0.75 and x from
    // 40 to -40. The shift just adds: -20 + 100 = 80.
    layout.Lay(true);
    EXPECT_EQ(stick.anchorMin, (Vec2{0.75f, 0}));
    EXPECT_EQ(stick.anchorMax, (Vec2{1, 0.5f}));
    EXPECT_EQ(stick.pivot, (Vec2{0.75f, 1}));
    EXPECT_EQ(stick.anchoredPosition, (Vec2{-40, 30}));
    EXPECT_EQ(pause.anchoredPosition, (Vec2{80, 10}));
    EXPECT_TRUE(layout.leftHanded());

    // Going back must land on the starting numbers, not mirror or add the offset a second time.
    layout.Lay(false);
    EXPECT_EQ(stick.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(stick.anchorMax, (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(stick.pivot, (Vec2{0.25f, 1}));
    EXPECT_EQ(stick.anchoredPosition, (Vec2{40, 30}));
    EXPECT_EQ(pause.anchoredPosition, (Vec2{-20, 10}));
    EXPECT_FALSE(layout.leftHanded());
}

}  // namespace
}  // namespace mr
