// The UI canvas (1920 x 1080 reference, scaled by height) and its rectangles: anchors, pivot,
// anchored position, size, and the way back from a screen point to a local point.
#include <cmath>

#include "SceneTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace mr::test {
namespace {

// One screen and what the canvas should make of it: scale is height / 1080 and canvasWidth is
// width / scale. For 1280 x 720 that is 720 / 1080 = 2/3 and 1280 / (2/3) = 1920.
struct ScreenCase {
    int width, height;
    float scale;         // screen pixels per canvas unit
    float canvasWidth;   // canvas units across (the height is always 1080)
};

// Found by GoogleTest through the argument's type, so a failure names the screen instead of
// dumping the struct's bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

// Runs each test once per screen size. The canvas is built before SetUp() sets the screen, so
// these tests also need it to work out its scale from the screen when asked and not when
// constructed.
class RectTransformTest : public SceneTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    GameObject& canvasObject = scene.CreateObject("Canvas");
    // Must stay declared after canvasObject, which its initialiser uses.
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    void SetUp() override {
        SceneTest::SetUp();
        canvasObject.AddComponent<RectTransform>();
        Screen::width = GetParam().width;
        Screen::height = GetParam().height;
    }
    // An element under `parent` placed with RectTransform::Set.
    RectTransform& Element(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
        auto& rt = parent.AddChild("element").AddComponent<RectTransform>();
        rt.Set(anchor, position, size, pivot);
        return rt;
    }
};

// Compares with a tolerance because scales such as 2/3 and 4/3 have no exact float value.
void ExpectRect(Rect r, Rect expected) {
    EXPECT_NEAR(r.x, expected.x, 1e-3f);
    EXPECT_NEAR(r.y, expected.y, 1e-3f);
    EXPECT_NEAR(r.width, expected.width, 1e-3f);
    EXPECT_NEAR(r.height, expected.height, 1e-3f);
}

void ExpectPoint(Vec2 p, Vec2 expected) {
    EXPECT_NEAR(p.x, expected.x, 1e-2f);
    EXPECT_NEAR(p.y, expected.y, 1e-2f);
}

TEST_P(RectTransformTest, TheCanvasKeepsItsHeightOf1080UnitsAndFollowsTheScreensWidth) {
    EXPECT_NEAR(canvas.ScaleFactor(), GetParam().scale, 1e-5f);
    EXPECT_NEAR(canvas.Size().x, GetParam().canvasWidth, 1e-2f);
    EXPECT_NEAR(canvas.Size().y, 1080, 1e-2f);
}

// Anchor and pivot are both the lower right corner, so the button's own corner sits at (w - 50,
// 50) and the rectangle reaches 200 to the left and 100 up from there, starting at x = w - 250.
TEST_P(RectTransformTest, AButtonAnchoredToTheBottomRightCornerStaysThereOnEveryScreen) {
    const float w = GetParam().canvasWidth, f = GetParam().scale;
    RectTransform& button = Element(canvasObject, {1, 0}, {-50, 50}, {200, 100}, {1, 0});
    // rect() is measured from the pivot, hence the negative x; CanvasRect() is measured from the
    // canvas's lower left corner.
    ExpectRect(button.rect(), {-200, 0, 200, 100});
    ExpectRect(button.CanvasRect(), {w - 250, 50, 200, 100});
    ExpectPoint(button.ScreenCentre(), {(w - 150) * f, 100 * f});
    Vec2 local;
    ASSERT_TRUE(button.ScreenPointToLocalPoint(button.ScreenCentre(), local));
    ExpectPoint(local, {-100, 50});
    // The point is far outside the button, and the conversion still succeeds: it reports where the
    // point lies from the pivot and is no hit test.
    ASSERT_TRUE(button.ScreenPointToLocalPoint({0, 0}, local));
    ExpectPoint(local, {-(w - 50), -50});
}

TEST_P(RectTransformTest, AStretchedPanelFillsItsParentLessItsMargins) {
    const float w = GetParam().canvasWidth;
    auto& panel = canvasObject.AddChild("panel").AddComponent<RectTransform>();
    // The margins go left, bottom, right, top: the panel starts at (10, 20) and loses 10 + 30 = 40
    // units of width and 20 + 40 = 60 of height.
    panel.Stretch(10, 20, 30, 40);
    ExpectRect(panel.CanvasRect(), {10, 20, w - 40, 1080 - 60});
}

TEST_P(RectTransformTest, AChildIsPlacedInItsParentsRectangleAndScale) {
    const float w = GetParam().canvasWidth, f = GetParam().scale;
    RectTransform& window = Element(canvasObject, {0.5f, 0.5f}, {100, 0}, {400, 200}, {0.5f, 0.5f});
    // Doubles the window around its centred pivot, so its centre stays in place while its
    // children's offsets and sizes are doubled too.
    window.gameObject->transform.localScale = {2, 2, 1};
    // Top-left corner of the window, 10 units in from both of its edges.
    RectTransform& icon = Element(*window.gameObject, {0, 1}, {10, -10}, {50, 50}, {0, 1});
    const Vec2 windowCentre{w / 2 + 100, 540};
    // In the window's own units the icon's left edge is at -200 + 10 = -190 and its bottom at 100
    // - 10 - 50 = 40. Doubled, that is -380 and 80 from the window's centre, and the size 50
    // becomes 100.
    ExpectRect(icon.CanvasRect(), {windowCentre.x + (-200 + 10) * 2, windowCentre.y + (100 - 10 - 50) * 2, 100, 100});
    Vec2 local;
    ASSERT_TRUE(icon.ScreenPointToLocalPoint(icon.ScreenCentre(), local));
    // Local points are in the icon's unscaled units: its middle is 25 right of and 25 below the
    // upper left pivot, although it covers 100 canvas units.
    ExpectPoint(local, {25, -25});
    ASSERT_TRUE(window.ScreenPointToLocalPoint({windowCentre.x * f, windowCentre.y * f}, local));
    ExpectPoint(local, {0, 0});
}

TEST_P(RectTransformTest, AnObjectWithoutItsOwnRectangleHandsItsParentsRectangleOn) {
    const float w = GetParam().canvasWidth, f = GetParam().scale;
    // Gets no RectTransform on purpose: the child's anchor of one half must then refer to the
    // canvas's rectangle, giving a left edge of w / 2 - 50 and a bottom of 540 - 50 = 490.
    GameObject& group = canvasObject.AddChild("Screens");
    RectTransform& centred = Element(group, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 0.5f});
    ExpectRect(centred.CanvasRect(), {w / 2 - 50, 490, 100, 100});
    ExpectPoint(centred.ScreenCentre(), {w / 2 * f, 540 * f});
}

// Covers wider and narrower screens than 16:9 as well as scales below and above 1. The sizes also
// form the test names, which must be unique, so each size may be listed only once.
INSTANTIATE_TEST_SUITE_P(Screens, RectTransformTest,
                         ::testing::Values(ScreenCase{1920, 1080, 1, 1920}, ScreenCase{2160, 1080, 1, 2160},
                                           ScreenCase{1280, 720, 2.f / 3, 1920}, ScreenCase{2400, 1080, 1, 2400},
                                           ScreenCase{1080, 540, 0.5f, 2160}, ScreenCase{1440, 1080, 1, 1440},
                                           ScreenCase{3200, 1440, 4.f / 3, 2400}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
// A match of 1 follows the height, 0 the width, and values between blend the two ratios as a
// geometric mean. At 3840 x 1080 the ratios are 2 and 1, so 0.5 gives the square root of 2 and not
// 1.5.
TEST(CanvasScale, FollowsTheScreensHeightWidthOrABlendOfBoth) {
    struct Case { int w, h; float match, scale; };
    const Case cases[] = {
        {1920, 1080, 1, 1},       {3840, 2160, 1, 2},  {3840, 1080, 1, 1},   {3840, 1080, 0, 2},
        {3840, 1080, 0.5f, std::sqrt(2.f)},           {960, 1080, 0.5f, std::sqrt(0.5f)},
    };
    // The screen size is global and this test has no fixture, so it is kept here and put back at
    // the end. The checks between are EXPECTs, which don't return early and skip that.
    const int w0 = Screen::width, h0 = Screen::height;
    for (const Case& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h << " matching " << c.match;
        EXPECT_NEAR(canvas.Size().y, float(c.h) / c.scale, 1e-2f);
    }
    Canvas unset;
    // A reference width of 0 can't be divided by, so the scale falls back to 1.
    unset.referenceResolution = {0, 1080};
    EXPECT_EQ(unset.ScaleFactor(), 1) << "no reference size: one pixel a unit";
    Screen::width = w0;
    Screen::height = h0;
}

}  // namespace mr::test
