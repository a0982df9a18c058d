// Texts that fit themselves to the screen: a row scaled down to its room, a
// label left out where it would cover a neighbour, and the controls help that
// follows what the player last pressed with.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "menus/ClearOfNeighbours.h"
#include "menus/ControlsHelp.h"
#include "menus/FitToWidth.h"

namespace mr {
namespace {

// A rectangle `size` wide and high, its centre `at` from its parent's centre.
RectTransform& Box(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    auto& rect = parent.AddChild(name).AddComponent<RectTransform>();
    // Anchoring to the middle of the parent makes the offset a distance between centres, so the
    // cases below can be worked out from positions and sizes alone.
    rect.Set({0.5f, 0.5f}, at, size);
    return rect;
}

TEST(FitToWidth, ScalesTheRowDownToItsRoomLessTheMarginsAndNeverUp) {
    struct Case { const char* name; float room, width, margin, scale; };
    // The scale is the room less a margin on both sides, divided by the row's width, and held
    // between 0 and 1. For the first case that is (300 - 2 * 10) / 560 = 0.5. With margins wider
    // than the room, (30 - 40) / 100 is negative and becomes 0, so the row is not mirrored.
    const Case cases[] = {
        {"twice too wide", 300, 560, 10, 0.5f},
        {"narrower than its room", 300, 200, 10, 1},
        {"exactly its room", 300, 280, 10, 1},
        {"margins wider than the room", 30, 100, 20, 0},
        {"no margins", 400, 800, 0, 0.5f},
    };
    for (const Case& c : cases) {
        Scene scene{"Main"};
        GameObject& screen = scene.CreateObject("Screen");
        screen.AddComponent<RectTransform>();
        RectTransform& room = Box(screen, "Room", {0, 0}, {c.room, 40});
        // The row has to be a child of the room, since the component measures the rectangle of its
        // parent.
        GameObject& row = room.gameObject->AddChild("Row");
        row.AddComponent<RectTransform>();
        auto& fit = row.AddComponent<FitToWidth>();
        fit.width = c.width;
        fit.margin = c.margin;
        scene.Begin();
        scene.Frame();
        EXPECT_FLOAT_EQ(row.transform.localScale.x, c.scale) << c.name;
        EXPECT_FLOAT_EQ(row.transform.localScale.y, c.scale) << c.name;
        // The depth keeps its scale of 1: only width and height shrink.
        EXPECT_FLOAT_EQ(row.transform.localScale.z, 1) << c.name;
    }
}

TEST(FitToWidth, LeavesTheScaleAloneWithoutAWidthOrARoom) {
    Scene scene{"Main"};
    GameObject& screen = scene.CreateObject("Screen");
    screen.AddComponent<RectTransform>();
    GameObject& row = Box(screen, "Room", {0, 0}, {100, 40}).gameObject->AddChild("Row");
    auto& noWidth = row.AddComponent<FitToWidth>();
    noWidth.margin = 10;
    GameObject& rootRow = scene.CreateObject("RootRow");
    rootRow.AddComponent<FitToWidth>().width = 500;
    // A starting scale of 0.7 gives away any write, including a reset to 1, which would go
    // unnoticed if the rows started at 1.
    row.transform.localScale = rootRow.transform.localScale = Vec3(0.7f, 0.7f, 1);
    scene.Begin();
    scene.Frame();
    EXPECT_FLOAT_EQ(row.transform.localScale.x, 0.7f) << "a width of 0 is not known yet";
    EXPECT_FLOAT_EQ(rootRow.transform.localScale.x, 0.7f) << "no parent: no room to fit";
}

TEST(ClearOfNeighbours, ALabelIsLeftOutOnlyWhereItWouldCoverAShownNeighbour) {
    // The label: 100 by 20 round the centre; each neighbour 100 by 20 too.
    struct Case { const char* name; Vec2 at; bool active; bool shown; };
    // Two boxes of 100 by 20 overlap when their centres are less than 100 apart across and also
    // less than 20 apart in height. At exactly 100 or 20 they share only an edge, or a corner in
    // the diagonal case, and the label stays.
    const Case cases[] = {
        {"touching on the left", {-100, 0}, true, true},
        {"one unit into it from the left", {-99, 0}, true, false},
        {"touching on the right", {100, 0}, true, true},
        {"one unit into it from the right", {99, 0}, true, false},
        {"touching below", {0, -20}, true, true},
        {"one unit into it from below", {0, -19}, true, false},
        {"touching above", {0, 20}, true, true},
        {"one unit into it from above", {0, 19}, true, false},
        {"on top of it", {0, 0}, true, false},
        {"beside it diagonally", {100, 20}, true, true},
        {"over it but hidden", {0, 0}, false, true},
    };
    for (const Case& c : cases) {
        Scene scene{"Main"};
        GameObject& screen = scene.CreateObject("Screen");
        screen.AddComponent<RectTransform>();
        RectTransform& label = Box(screen, "Label", {0, 0}, {100, 20});
        auto& text = label.gameObject->AddComponent<UIText>();
        auto& clear = label.gameObject->AddComponent<ClearOfNeighbours>();
        clear.text = &text;
        GameObject& far = *Box(screen, "Far", {400, 0}, {100, 20}).gameObject;
        GameObject& near = *Box(screen, "Near", c.at, {100, 20}).gameObject;
        GameObject& plain = screen.AddChild("NoRectangle");   // a plain group: it has no place of its own
        // The empty slot and the group without a rectangle must be passed over without ending the
        // search. The neighbour that decides the case comes last, so stopping early at one of the
        // others would miss it.
        clear.neighbours = {nullptr, &far, &plain, &near};
        near.SetActive(c.active);
        scene.Begin();
        // The text starts in the opposite state, so the frame has to set the expected one: a
        // component that did nothing would fail in each case.
        text.enabled = !c.shown;
        scene.Frame();
        EXPECT_EQ(text.enabled, c.shown) << c.name;
        // The neighbour moves away: the label comes back.
        near.GetComponent<RectTransform>()->anchoredPosition = {-400, 0};
        // The label has to be judged anew on each frame for it to return. Only the text is
        // switched off, not its object, so the component beside it goes on running.
        scene.Frame();
        EXPECT_TRUE(text.enabled) << c.name << ", then moved away";
    }
}

TEST(ControlsHelp, FollowsWhetherTheLastPressWasAFinger) {
    Scene scene{"Main"};
    GameObject& screen = scene.CreateObject("Screen");
    auto& text = screen.AddComponent<UIText>();
    auto& help = screen.AddComponent<ControlsHelp>();
    help.text = &text;
    help.touchHelp = "Drag the stick";
    help.keysHelp = "Arrow keys or the pad";
    scene.Begin();
    scene.Frame();
    EXPECT_EQ(text.text, "Arrow keys or the pad") << "before any press";
    // Finger, no finger, finger: the help has to change in both directions, and the first press
    // already changes it from the keys text shown at the start.
    const bool fingers[] = {true, false, true};
    for (bool finger : fingers) {
        // The last argument tells whether the press came from a finger. The release below carries
        // no such mark, so the help must go by the last press.
        scene.pointers().Press(1, {5, 5}, finger);
        scene.Frame();
        EXPECT_EQ(text.text, finger ? "Drag the stick" : "Arrow keys or the pad") << "finger " << finger;
        scene.pointers().Release(1, {5, 5});
        // This frame gives the component a chance to react to the release. The text must hold, or
        // the touch help would vanish each time the finger is lifted.
        scene.Frame();
        EXPECT_EQ(text.text, finger ? "Drag the stick" : "Arrow keys or the pad") << "still, after the release";
    }
}

}  // namespace
}  // namespace mr
