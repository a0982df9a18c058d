// What is drawn on top is what gets the tap: the drawing list (recorded by the
// null painter), the pointer routing and the script's object finder agree on
// the topmost canvas, whatever the sorting orders, scene order and switches.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "device/glfw/ObjectLocator.h"
#include "device/headless/NullPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIImage.h"

namespace mr {
namespace {

// Two canvases "A" (made first) and "B", each with a full-screen image named "Cover"; which one is on top.
struct StackCase {
    const char* label;
    int orderA, orderB;          // sorting orders
    bool bUnderRig = false;      // B's canvas sits under a plain root made before A
    bool bSwitchedOff = false;   // B's object is inactive
    bool bCanvasOff = false;     // B's canvas component is disabled
    const char* top;             // the canvas expected on top
};
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.label; }

class TopmostCanvas : public ::testing::TestWithParam<StackCase> {
protected:
    Scene scene{"Stack"};
    // A canvas object with one full-screen image that takes input.
    GameObject& CanvasWithCover(GameObject& o, int order) {
        o.AddComponent<Canvas>().sortingOrder = order;
        GameObject& cover = o.AddChild("Cover");
        cover.AddComponent<RectTransform>().Stretch();
        cover.AddComponent<UIImage>();
        return o;
    }
};

TEST_P(TopmostCanvas, DrawingRoutingAndTheObjectFinderAgree) {
    const StackCase& c = GetParam();
    Screen::width = 1920;
    Screen::height = 1080;
    GameObject* rig = c.bUnderRig ? &scene.CreateObject("Rig") : nullptr;
    CanvasWithCover(scene.CreateObject("A"), c.orderA);
    GameObject& b = CanvasWithCover(rig ? rig->AddChild("B") : scene.CreateObject("B"), c.orderB);
    if (c.bSwitchedOff) b.SetActive(false);
    if (c.bCanvasOff) b.GetComponent<Canvas>()->enabled = false;
    scene.Begin();

    DrawListBuilder builder;
    NullPainter painter;
    painter.Paint(builder.Build(scene, 1920, 1080));
    auto covers = painter.PositionsOf("Cover");
    ASSERT_FALSE(covers.empty());
    const GameObject* drawnOnTop = painter.lastFrame().commands[covers.back()].source;
    EXPECT_EQ(drawnOnTop->parent->name, c.top);
    EXPECT_EQ(PointerRouter::HitTest(scene, {960, 540}), drawnOnTop);
    EXPECT_EQ(ObjectLocator::Find(scene, "Cover"), drawnOnTop);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TopmostCanvas,
    ::testing::Values(StackCase{"HigherOrderMadeLater", 0, 1, false, false, false, "B"},
                      StackCase{"HigherOrderMadeFirst", 1, 0, false, false, false, "A"},
                      StackCase{"SameOrderLaterInTheScene", 3, 3, false, false, false, "B"},
                      StackCase{"SameOrderEarlierInTheSceneUnderARoot", 0, 0, true, false, false, "A"},
                      StackCase{"HigherOrderUnderARoot", 0, 2, true, false, false, "B"},
                      StackCase{"HigherOrderSwitchedOff", 0, 5, false, true, false, "A"},
                      StackCase{"HigherOrderCanvasDisabled", 0, 5, false, false, true, "A"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace mr
