// The frame's drawing list: the camera's view, the world's tilemaps and sprites in
// layer, order and scene order (what the camera cannot see or cannot show left out),
// then the canvases' elements with their groups' alphas, fills, slices and pressed buttons.
#include <algorithm>

#include "SceneTest.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr::test {
namespace {

// A picture of `w` x `h` pixels, `perUnit` pixels a world unit.
ImagePtr Picture(int w, int h, float perUnit = 10) {
    // The size in world units is pixels divided by `perUnit`: 20 x 10 pixels at 10 a unit cover 2
    // x 1 units.
    auto image = std::make_shared<Image>(w, h);
    image->pixelsPerUnit = perUnit;
    return image;
}

// Names the object behind each command, in drawing order. A command without a source becomes "?",
// so a comparison fails with a readable list and no null is followed.
std::vector<std::string> Sources(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands) out.push_back(c.source ? c.source->name : "?");
    return out;
}

void ExpectRect(const Rect& a, const Rect& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.width, b.width, 1e-3f) << what;
    EXPECT_NEAR(a.height, b.height, 1e-3f) << what;
}

// Corners run from the bottom left to the bottom right, top right and top left, with y pointing
// up. This suits upright rectangles only; a turned sprite has its corners checked one by one.
void ExpectCorners(const DrawCommand& c, Vec2 lo, Vec2 hi, const std::string& what) {
    const std::array<Vec2, 4> expected = {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(c.corners[i].x, expected[i].x, 1e-3f) << what << ", corner " << i;
        EXPECT_NEAR(c.corners[i].y, expected[i].y, 1e-3f) << what << ", corner " << i;
    }
}

// Builds small scenes and reads the commands that come out. Tests hold the result of Build by
// reference, and none of them reads an earlier list after building again; keep to that when adding
// a second Build.
class DrawListTest : public SceneTest {
protected:
    // A sprite of 2 x 1 world units at `at`.
    SpriteRenderer& Sprite(const std::string& name, Vec2 at, SortingLayer layer = SortingLayer::Items, int order = 0) {
        GameObject& o = scene.CreateObject(name);
        o.transform.localPosition = at;
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = Picture(20, 10);
        r.sortingLayer = layer;
        r.sortingOrder = order;
        return r;
    }
    // A canvas of the reference size 1920 x 1080 (one pixel a unit on the test screen).
    GameObject& CanvasRoot() {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<RectTransform>();
        return root;
    }
    // An element of `size` at `position` from its parent's centre.
    static GameObject& Element(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        GameObject& o = parent.AddChild(name);
        // Anchoring at 0.5, 0.5 makes the position an offset from the middle of the parent, so {0,
        // 0} centres the element.
        o.AddComponent<RectTransform>().Set({0.5f, 0.5f}, position, size);
        return o;
    }
    // The rectangle is in canvas units, which equal pixels only at the reference size. The tests
    // call scene.Begin() before they ask for it.
    static Rect PixelsOf(const GameObject& o) { return o.GetComponent<RectTransform>()->CanvasRect(); }

    DrawListBuilder builder;
};

TEST_F(DrawListTest, TheCamerasViewFollowsItsPlaceAndTheScreensShape) {
    // Without a camera in the scene, Build still returns a list and only marks it as having no
    // view.
    EXPECT_FALSE(builder.Build(scene, 1000, 500).hasCamera);
    GameObject& view = scene.CreateObject("View");
    view.transform.localPosition = Vec2{3, -2};
    auto& camera = view.AddComponent<Camera>();
    camera.unitsAcross = 10;
    camera.background = Color::Hex(0x203040);
    const DrawList& list = builder.Build(scene, 1000, 500);
    ASSERT_TRUE(list.hasCamera);
    EXPECT_EQ(list.width, 1000);
    EXPECT_EQ(list.height, 500);
    EXPECT_EQ(list.background, Color::Hex(0x203040));
    EXPECT_EQ(list.view.centre, (Vec2{3, -2}));
    EXPECT_FLOAT_EQ(list.view.unitsAcross, 10);
    // The height follows from the screen's shape: 1000 pixels for 10 units is 100 a unit, so 500
    // pixels show 5 units.
    EXPECT_FLOAT_EQ(list.view.unitsHigh, 5);
    camera.enabled = false;
    EXPECT_FALSE(builder.Build(scene, 1000, 500).hasCamera) << "a switched-off camera shows nothing";
}

TEST_F(DrawListTest, TheWorldIsDrawnByLayerThenOrderThenSceneOrder) {
    // Twenty units across is wide enough to hold all the sprites below, so the list depends on
    // sorting alone.
    scene.CreateObject("View").AddComponent<Camera>().unitsAcross = 20;
    // Created first but drawn last, because the layer counts before the order of creation.
    Sprite("car", {0, 0}, SortingLayer::Car);
    // This one and the next share layer and order 5, so they keep the order of creation. The last
    // item goes before both with its order of -1, although it is created after them.
    Sprite("item late", {1, 0}, SortingLayer::Items, 5);
    Sprite("item early", {2, 0}, SortingLayer::Items, 5);
    Sprite("item first", {3, 0}, SortingLayer::Items, -1);
    GameObject& road = scene.CreateObject("road");
    road.transform.localPosition = Vec2{-4, 1};
    // No layer is set here: the tilemap's own default has to put it beneath the items, even though
    // it is created last.
    road.AddComponent<Tilemap>().color = Color::Hex(0x808080);
    const DrawList& list = builder.Build(scene, 1000, 500);
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"road", "item first", "item late", "item early", "car"}));
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::Tilemap);
    EXPECT_EQ(list.commands[0].origin, (Vec2{-4, 1}));
    EXPECT_EQ(list.commands[0].color, Color::Hex(0x808080));
}

TEST_F(DrawListTest, ASpriteCoversItsSizeTurnedAndScaledWithItsObject) {
    scene.CreateObject("View").AddComponent<Camera>().unitsAcross = 20;
    SpriteRenderer& plain = Sprite("plain", {1, 2});
    SpriteRenderer& turned = Sprite("turned", {-3, 0});
    turned.gameObject->transform.localEulerAngles = {0, 0, 90};
    // Scaling comes before turning. The 2 x 1 sprite becomes 4 x 1 along its own axes, and the
    // quarter turn then makes it 1 wide and 4 high.
    turned.gameObject->transform.localScale = {2, 1, 1};
    plain.color = Color::Hex(0xff0000, 0.5f);
    const DrawList& list = builder.Build(scene, 1000, 500);
    ASSERT_EQ(list.commands.size(), 2u);
    // Half of 2 x 1 on each side of the centre (1, 2) gives x 0..2 and y 1.5..2.5.
    ExpectCorners(list.commands[0], {0, 1.5f}, {2, 2.5f}, "plain");
    EXPECT_EQ(list.commands[0].color, Color::Hex(0xff0000, 0.5f));
    EXPECT_EQ(list.commands[0].image, plain.sprite);
    // Four units along its x axis (scaled twice), turned upright; one unit along y, now across.
    const std::array<Vec2, 4>& c = list.commands[1].corners;
    // The sprite's own lower left corner (-2, -0.5) turns to (0.5, -2), and moved by (-3, 0) it
    // lands at (-2.5, -2). The opposite corner (2, 0.5) becomes (-0.5, 2) and lands at (-3.5, 2).
    EXPECT_NEAR(c[0].x, -2.5f, 1e-4f);
    EXPECT_NEAR(c[0].y, -2, 1e-4f);
    EXPECT_NEAR(c[2].x, -3.5f, 1e-4f);
    EXPECT_NEAR(c[2].y, 2, 1e-4f);
}

TEST_F(DrawListTest, WhatTheCameraCannotSeeOrWhatCannotShowIsLeftOut) {
    scene.CreateObject("View").AddComponent<Camera>().unitsAcross = 10;   // x -5..5, y -2.5..2.5
    Sprite("shown", {0, 0});
    Sprite("at the right edge", {5.9f, 0});                                  // reaches to 4.9
    // One unit to the left of 6.1 is 5.1, just past the view's edge at 5.
    Sprite("beyond the right edge", {6.1f, 0});
    // The lower edge is at 3.1 - 0.5 = 2.6, just above the view's top at 2.5.
    Sprite("above", {0, 3.1f});
    Sprite("clear", {1, 1}).color = Color::Hex(0xffffff, 0);
    // Sets the amount without choosing the dissolve shader, so the sprite must still be drawn
    // whole.
    Sprite("dissolved", {1, 1}).material.SetFloat("_DissolveAmount", 1);
    SpriteRenderer& dissolving = Sprite("dissolving", {1, 1});
    dissolving.material.shader = "dissolve";
    dissolving.material.SetFloat("_DissolveAmount", 0.4f);
    // An amount of 1 under the dissolve shader leaves nothing to see, so no command is made; at
    // 0.4 the sprite above stays in the list.
    SpriteRenderer& gone = Sprite("fully dissolved", {1, 1});
    gone.material.shader = "dissolve";
    gone.material.SetFloat("_DissolveAmount", 1);
    // Three separate reasons to skip a sprite: the component is off, its object is inactive, or it
    // has no picture.
    Sprite("switched off", {1, 1}).enabled = false;
    Sprite("hidden", {1, 1}).gameObject->SetActive(false);
    Sprite("no picture", {1, 1}).sprite = nullptr;
    const DrawList& list = builder.Build(scene, 1000, 500);
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"shown", "at the right edge", "dissolved", "dissolving"}));
    EXPECT_FLOAT_EQ(list.commands[3].dissolveAmount, 0.4f);
    EXPECT_FLOAT_EQ(list.commands[2].dissolveAmount, 0) << "the amount counts only for the dissolve shader";
}

TEST_F(DrawListTest, ElementsAreDrawnDepthFirstWithTheirGroupsAlphaAndOnlyOnTheScreen) {
    GameObject& root = CanvasRoot();
    GameObject& panel = Element(root, "Panel", {0, 0}, {400, 200});
    panel.AddComponent<UIImage>().color = Color::Hex(0x102030);
    // The group draws nothing itself, it only multiplies the alpha of what lies below it: 0.8 *
    // 0.5 = 0.4 for the icon, 1 * 0.5 for the label.
    GameObject& group = Element(panel, "Group", {0, 0}, {100, 100});
    group.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& icon = Element(group, "Icon", {10, 0}, {40, 40});
    icon.AddComponent<UIImage>().color = Color::Hex(0xffffff, 0.8f);
    UIText& label = Element(group, "Label", {0, -30}, {90, 20}).AddComponent<UIText>();
    label.text = "Go";
    label.fontSize = 30;
    Element(panel, "Empty", {0, 0}, {10, 10}).AddComponent<UIText>();   // no text: nothing to draw
    // Its left edge is 1975 from the centre, while the screen ends 960 from it.
    Element(root, "Off screen", {2000, 0}, {50, 50}).AddComponent<UIImage>();
    GameObject& faded = Element(root, "Faded", {0, 0}, {50, 50});
    faded.AddComponent<CanvasGroup>().alpha = 0;
    // Lies in the middle of the screen with a visible colour, so only the zero alpha of its
    // parent's group can keep it out.
    Element(faded, "Under the faded", {0, 0}, {20, 20}).AddComponent<UIImage>();
    scene.Begin();
    const DrawList& list = builder.Build(scene, 1920, 1080);
    // A parent comes before its children, and siblings follow in the order they were added.
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"Panel", "Icon", "Label"}));
    const Rect p = PixelsOf(panel);
    ExpectCorners(list.commands[0], {p.x, p.y}, {p.x + p.width, p.y + p.height}, "panel");
    EXPECT_EQ(list.commands[0].color, Color::Hex(0x102030));
    EXPECT_NEAR(list.commands[1].color.a, 0.4f, 1e-5f) << "the icon's alpha times its group's";
    EXPECT_EQ(list.commands[2].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(list.commands[2].text, &label);
    EXPECT_NEAR(list.commands[2].color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(list.commands[2].pixelSize, 30);
    ExpectRect(list.commands[2].box, PixelsOf(*label.gameObject), "the label's box");
}

TEST_F(DrawListTest, AFilledImageShowsItsPartASlicedOneKeepsItsCornersAFittedOneItsShape) {
    GameObject& root = CanvasRoot();
    GameObject& bar = Element(root, "Bar", {0, 200}, {400, 40});
    UIImage& fill = bar.AddComponent<UIImage>();
    fill.type = UIImage::Type::Filled;
    // A quarter of 400 is 100 pixels, kept from the left. The picture is cut at u = 0.25 as well,
    // so the visible part is cropped and not squeezed.
    fill.fillAmount = 0.25f;
    GameObject& frame = Element(root, "Frame", {0, 0}, {100, 60});
    UIImage& sliced = frame.AddComponent<UIImage>();
    sliced.type = UIImage::Type::Sliced;
    sliced.sprite = Picture(30, 30);
    // Borders of 10 in a picture of 30 pixels cut it at one third and two thirds in both
    // directions.
    sliced.sprite->sliceLeft = sliced.sprite->sliceRight = sliced.sprite->sliceTop = sliced.sprite->sliceBottom = 10;
    GameObject& photo = Element(root, "Photo", {0, -200}, {100, 100});
    UIImage& fitted = photo.AddComponent<UIImage>();
    fitted.sprite = Picture(20, 10);
    fitted.preserveAspect = true;
    scene.Begin();
    const DrawList& list = builder.Build(scene, 1920, 1080);
    // One command for the bar, nine for the frame's slices and one for the photo, so the slices
    // are commands 1 to 9 and the photo is command 10.
    ASSERT_EQ(list.commands.size(), 1u + 9u + 1u);

    const Rect b = PixelsOf(bar);
    ExpectCorners(list.commands[0], {b.x, b.y}, {b.x + 100, b.y + b.height}, "a quarter of the bar");
    EXPECT_FLOAT_EQ(list.commands[0].u1, 0.25f);

    const Rect f = PixelsOf(frame);
    ExpectCorners(list.commands[1], {f.x, f.y}, {f.x + 10, f.y + 10}, "the bottom-left corner");
    EXPECT_NEAR(list.commands[1].u0, 0, 1e-5f);
    EXPECT_NEAR(list.commands[1].u1, 1.f / 3, 1e-5f);
    // v grows downwards in the picture while y grows upwards on the canvas, so the bottom row of
    // slices takes the last third of v and the top row the first.
    EXPECT_NEAR(list.commands[1].v0, 2.f / 3, 1e-5f);
    EXPECT_NEAR(list.commands[1].v1, 1, 1e-5f);
    // Slices go row by row from the bottom, left to right: command 1 is the bottom left, 5 the
    // middle and 9 the top right. The corners keep their 10 pixels and the middle takes the
    // remaining 80 x 40.
    ExpectCorners(list.commands[5], {f.x + 10, f.y + 10}, {f.x + 90, f.y + 50}, "the middle");
    ExpectCorners(list.commands[9], {f.x + 90, f.y + 50}, {f.x + 100, f.y + 60}, "the top-right corner");
    EXPECT_NEAR(list.commands[9].u0, 2.f / 3, 1e-5f);
    EXPECT_NEAR(list.commands[9].v0, 0, 1e-5f);
    EXPECT_NEAR(list.commands[9].v1, 1.f / 3, 1e-5f);

    const Rect ph = PixelsOf(photo);
    // A 20 x 10 picture in a 100 x 100 box is limited by its width: five times larger it is 100 x
    // 50, which leaves 25 above and below.
    ExpectCorners(list.commands[10], {ph.x, ph.y + 25}, {ph.x + 100, ph.y + 75}, "fitted, two to one");

    // Changed after the scene has begun: the next Build has to pick up the new amount by itself.
    fill.fillAmount = 0;
    EXPECT_EQ(Sources(builder.Build(scene, 1920, 1080)).front(), "Frame") << "an empty fill draws nothing";
}

TEST_F(DrawListTest, APressedButtonDrawsItsSubtreeSmallerAboutItsCentre) {
    GameObject& root = CanvasRoot();
    GameObject& button = Element(root, "Button", {100, 0}, {200, 100});
    button.AddComponent<UIImage>();
    auto& press = button.AddComponent<UIButton>();
    Element(button, "Icon", {50, 0}, {20, 20}).AddComponent<UIImage>();
    scene.Begin();
    const Rect r = PixelsOf(button);
    const Vec2 centre = r.centre();
    PointerEventData e;
    // Calls the handler directly, so the test needs no pointer position or hit test.
    press.OnPointerDown(e);
    ASSERT_TRUE(press.pressed());
    const DrawList& list = builder.Build(scene, 1920, 1080);
    ASSERT_EQ(list.commands.size(), 2u);
    const float k = DrawListBuilder::kPressedScale;
    // Moves a point towards the button's centre by the factor k. The icon uses the same centre and
    // not its own, so it also slides inwards: its middle, 50 from the button's centre, ends up 50
    // * k from it.
    auto shrunk = [&](Vec2 p) { return centre + (p - centre) * k; };
    ExpectCorners(list.commands[0], shrunk({r.x, r.y}), shrunk({r.x + r.width, r.y + r.height}), "the button");
    const Rect icon = PixelsOf(*button.GetChild(0));
    ExpectCorners(list.commands[1], shrunk({icon.x, icon.y}), shrunk({icon.x + icon.width, icon.y + icon.height}),
                  "its icon");
}

TEST_F(DrawListTest, APressedButtonsTextIsPlacedSmallerToo) {
    GameObject& root = CanvasRoot();
    GameObject& button = Element(root, "Button", {100, 0}, {200, 100});
    auto& press = button.AddComponent<UIButton>();
    UIText& caption = button.AddComponent<UIText>();
    caption.text = "Play";
    scene.Begin();
    const Vec2 centre = PixelsOf(button).centre();
    // Taken before the press, as the baseline: at scale 1 the text is not resized. at(0) throws if
    // no text command was made.
    EXPECT_FLOAT_EQ(builder.Build(scene, 1920, 1080).commands.at(0).placeScale, 1) << "not pressed";
    PointerEventData e;
    press.OnPointerDown(e);
    const DrawCommand& text = builder.Build(scene, 1920, 1080).commands.at(0);
    const float k = DrawListBuilder::kPressedScale;
    EXPECT_FLOAT_EQ(text.placeScale, k);
    // Text carries a scale and an offset for its placing. Shrinking about the centre c, c + (p -
    // c) * k, is the same as p * k + c * (1 - k), so the offset is c * (1 - k) and the centre
    // itself stays where it is.
    EXPECT_NEAR(text.placeOffset.x, centre.x * (1 - k), 1e-3f);
    EXPECT_NEAR(text.placeOffset.y, centre.y * (1 - k), 1e-3f);
}

TEST_F(DrawListTest, SlicesShrinkIntoASmallRectangleAndAFittedPictureCentresInAWideOne) {
    GameObject& root = CanvasRoot();
    GameObject& narrow = Element(root, "Narrow", {0, 0}, {15, 60});
    UIImage& sliced = narrow.AddComponent<UIImage>();
    sliced.type = UIImage::Type::Sliced;
    sliced.sprite = Picture(30, 30);
    // Left and right borders need 20 but the element is 15 wide, so both shrink by 15 / 20 to 7.5.
    // The height of 60 has room for top and bottom, which stay at 10.
    sliced.sprite->sliceLeft = sliced.sprite->sliceRight = sliced.sprite->sliceTop = sliced.sprite->sliceBottom = 10;
    GameObject& wide = Element(root, "Wide", {0, 300}, {200, 50});
    UIImage& fitted = wide.AddComponent<UIImage>();
    fitted.sprite = Picture(20, 10);
    fitted.preserveAspect = true;
    scene.Begin();
    const DrawList& list = builder.Build(scene, 1920, 1080);
    // Two columns by three rows give six slices, so command 1 is now the bottom right corner, and
    // the fitted picture follows as command 6.
    ASSERT_EQ(list.commands.size(), 6u + 1u) << "the borders fill the width: no middle column";
    const Rect n = PixelsOf(narrow);
    ExpectCorners(list.commands[0], {n.x, n.y}, {n.x + 7.5f, n.y + 10}, "the bottom-left corner, shrunk to half");
    ExpectCorners(list.commands[1], {n.x + 7.5f, n.y}, {n.x + 15, n.y + 10}, "the bottom-right corner");
    const Rect w = PixelsOf(wide);
    // The height is the limit here: 10 pixels grow to 50, so the width becomes 100 and leaves 50
    // on each side of the 200.
    ExpectCorners(list.commands[6], {w.x + 50, w.y}, {w.x + 150, w.y + 50}, "fitted by the height");
}

TEST_F(DrawListTest, ABiggerScreenScalesTheCanvasAndItsTexts) {
    // The same size is passed to Build below. It is twice the 1920 x 1080 reference in both
    // directions, so one canvas unit is two pixels.
    Screen::width = 3840;
    Screen::height = 2160;
    GameObject& root = CanvasRoot();
    GameObject& label = Element(root, "Label", {0, 0}, {200, 50});
    label.AddComponent<UIImage>();
    UIText& text = label.AddComponent<UIText>();
    text.text = "Score";
    text.fontSize = 40;
    scene.Begin();
    const DrawList& list = builder.Build(scene, 3840, 2160);
    // Image and text sit on the same object and make one command each, the image first so that the
    // text lies on top.
    ASSERT_EQ(list.commands.size(), 2u);
    const Rect r = PixelsOf(label);
    ExpectCorners(list.commands[0], {2 * r.x, 2 * r.y}, {2 * (r.x + r.width), 2 * (r.y + r.height)}, "twice the units");
    // The font size is in canvas units as well: 40 * 2 = 80 pixels.
    EXPECT_FLOAT_EQ(list.commands[1].pixelSize, 80);
    ExpectRect(list.commands[1].box, Rect{2 * r.x, 2 * r.y, 2 * r.width, 2 * r.height}, "the text's box");
}

}  // namespace
}  // namespace mr::test
