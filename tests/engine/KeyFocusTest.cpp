// The key focus on a screen of real buttons with the real pointer routing: it
// shows on the main button, moves in reading order, stays inside what covers
// the screen, leaves what cannot be pressed, hides at a hand's press, shows
// only the main button while the arrows steer, steps a slider in place, and
// is drawn as a ring around its control.
#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ButtonRole.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyAdjust.h"
#include "engine/ui/KeyScroll.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

namespace mr::test {
namespace {

using Way = KeyFocus::Way;

// A slider stand-in: counts the steps the keys give it.
class StepCounter : public Cloneable<StepCounter, Behaviour>, public IKeyAdjustHandler {
public:
    int steps = 0;
    void OnKeyAdjust(int s) override { steps += s; }
};

// A control that acts on the press itself (as a level button does).
class PressCounter : public Cloneable<PressCounter, Behaviour>, public IPointerDownHandler {
public:
    int presses = 0;
    void OnPointerDown(PointerEventData&) override { ++presses; }
};

// A list of pages stand-in: records the page turns asked for and grants them while it may.
class PageTurner : public Cloneable<PageTurner, Behaviour>, public IKeyScrollHandler {
public:
    std::vector<int> asked;
    bool grants = true;
    bool OnKeyScroll(int pages) override {
        asked.push_back(pages);
        return grants;
    }
};

// Two rows of buttons, read as: A B C / D E (B is the main button), and a panel with one button, closed.
class KeyFocusTest : public SceneTest {
protected:
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        // Slightly uneven heights: a row is what lines up to the eye, not to the pixel.
        Button(*canvas, "A", {-400, 240});
        Button(*canvas, "B", {0, 200}).AddComponent<ButtonRole>().main = true;
        Button(*canvas, "C", {400, 190});
        Button(*canvas, "D", {-400, -200});
        Button(*canvas, "E", {200, -200});
        panel = &canvas->AddChild("Panel");
        panel->AddComponent<RectTransform>().Stretch();
        panel->AddComponent<UIImage>().color = Color::Clear();   // a backdrop that takes the presses
        Button(*panel, "Ok", {0, 0});
        panel->SetActive(false);
        scene.Begin();
        Step();
    }
    GameObject& Button(GameObject& parent, const std::string& name, Vec2 at) {
        GameObject& b = parent.AddChild(name);
        b.AddComponent<RectTransform>().Set({0.5f, 0.5f}, at, {200, 120});
        b.AddComponent<UIImage>();
        b.AddComponent<UIButton>();
        return b;
    }
    std::string Focused() const {
        const GameObject* o = scene.focus().current();
        return o ? o->name : "none";
    }
    // Moves `ways` in turn; the focused control's name after each, "|" where a move found the edge.
    std::string Walk(const std::vector<Way>& ways) {
        std::string out;
        for (Way w : ways) {
            bool moved = scene.focus().Move(scene, w);
            out += (out.empty() ? "" : " ") + Focused() + (moved ? "" : "|");
        }
        return out;
    }
};

TEST_F(KeyFocusTest, ShowsOnTheMainButtonAndMovesInReadingOrder) {
    EXPECT_EQ(Focused(), "none") << "hidden until a key is used";
    EXPECT_EQ(Walk({Way::Down}), "B") << "the first key shows it, on the main button";
    // Right runs on into the next row and left back; up and down go to the nearest across.
    EXPECT_EQ(Walk({Way::Right, Way::Right, Way::Right, Way::Right, Way::Left, Way::Left}), "C D E E| D C");
    EXPECT_EQ(Walk({Way::Left, Way::Down, Way::Up, Way::Up, Way::Left, Way::Right, Way::Down}), "B E B B| A B E");
}

TEST_F(KeyFocusTest, StaysInsideAPanelOverTheScreenAndComesBackToTheMainButton) {
    Walk({Way::Down, Way::Right});
    ASSERT_EQ(Focused(), "C");
    panel->SetActive(true);
    Step();
    EXPECT_EQ(Focused(), "Ok") << "the covered buttons cannot be reached";
    EXPECT_EQ(Walk({Way::Left, Way::Up, Way::Down}), "Ok| Ok| Ok|");
    panel->SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "B");
}

TEST_F(KeyFocusTest, LeavesWhatCannotBePressedOrLiesOffTheScreen) {
    scene.Find("Canvas/A")->GetComponent<UIButton>()->interactable = false;
    scene.Find("Canvas/C")->AddComponent<CanvasGroup>().interactable = false;
    GameObject& press = canvas->AddChild("Press");
    press.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {-400, -420}, {200, 120});
    press.AddComponent<UIImage>();
    press.AddComponent<PressCounter>();
    GameObject& picture = canvas->AddChild("Picture");
    picture.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {400, -420}, {200, 120});
    picture.AddComponent<UIImage>();
    auto names = [&] {
        std::string all;
        for (const auto& place : KeyFocus::Controls(scene)) all += (all.empty() ? "" : " ") + place.object->name;
        return all;
    };
    EXPECT_EQ(names(), "B D E Press") << "a control that takes the press counts; a picture does not";
    // D past each edge of the screen in turn.
    for (Vec2 at : {Vec2{-1400, -200}, Vec2{1400, -200}, Vec2{-400, 800}, Vec2{-400, -800}}) {
        scene.Find("Canvas/D")->GetComponent<RectTransform>()->anchoredPosition = at;
        EXPECT_EQ(names(), "B E Press") << at.x << ", " << at.y;
    }
}

TEST_F(KeyFocusTest, AControlThatGoesHandsTheFocusToTheMainButtonElseToTheNearest) {
    Walk({Way::Down, Way::Right});
    ASSERT_EQ(Focused(), "C");
    scene.Find("Canvas/C")->GetComponent<UIButton>()->interactable = false;
    Step();
    EXPECT_EQ(Focused(), "B") << "the main button";
    scene.Find("Canvas/B")->GetComponent<ButtonRole>()->main = false;
    Walk({Way::Down});
    ASSERT_EQ(Focused(), "E");
    scene.Find("Canvas/E")->SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "B") << "no main button: the nearest to where the focus was (B 447 away, D 600, A 727)";
}

TEST_F(KeyFocusTest, WithNoMainButtonTheFirstKeyShowsItOnTheFirstControlRead) {
    scene.Find("Canvas/B")->GetComponent<ButtonRole>()->main = false;
    EXPECT_EQ(Walk({Way::Down, Way::Down, Way::Right}), "A D E");
    scene.focus().Hide();
    EXPECT_EQ(Walk({Way::Up}), "A") << "hidden and shown again: from the start, not from where it was";
}

TEST_F(KeyFocusTest, AmongMainButtonsTheHigherRankWinsAndThenTheOneDrawnLater) {
    auto& e = scene.Find("Canvas/E")->AddComponent<ButtonRole>();
    e.main = true;
    e.rank = -1;
    EXPECT_EQ(Walk({Way::Down}), "B");
    scene.focus().Hide();
    e.rank = 0;
    EXPECT_EQ(Walk({Way::Down}), "E") << "same rank: the one drawn later";
    scene.focus().Hide();
    e.rank = -1;
    scene.Find("Canvas/B")->GetComponent<ButtonRole>()->rank = -2;
    EXPECT_EQ(Walk({Way::Down}), "E");
}

TEST_F(KeyFocusTest, ItsControlsStandWhereTheCanvasScalesThem) {
    Screen::width = 960;
    Screen::height = 540;   // half the canvas's reference size
    Rect c;
    ASSERT_TRUE(KeyFocus::ScreenRect(*scene.Find("Canvas/C"), c));
    EXPECT_FLOAT_EQ(c.x, 630);
    EXPECT_FLOAT_EQ(c.y, 335);
    EXPECT_FLOAT_EQ(c.width, 100);
    EXPECT_FLOAT_EQ(c.height, 60);
    EXPECT_EQ(Walk({Way::Down, Way::Right, Way::Right}), "B C D") << "and every control still reached";
}

TEST_F(KeyFocusTest, AHandsPressHidesItAndTheKeysOwnPressesDoNot) {
    Walk({Way::Down});
    scene.pointers().Press(PointerRouter::kFirstKeyPointer + 1, {960, 740});
    scene.pointers().Release(PointerRouter::kFirstKeyPointer + 1, {960, 740});
    Step();
    EXPECT_EQ(Focused(), "B");
    scene.pointers().Press(0, {100, 100});
    Step();
    EXPECT_EQ(Focused(), "none");
    EXPECT_FALSE(scene.focus().inUse());
    scene.pointers().Release(0, {100, 100});
    scene.focus().Show(scene);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(KeyFocusTest, WhileTheArrowsSteerOnlyTheMainButtonShows) {
    Walk({Way::Down, Way::Down});
    ASSERT_EQ(Focused(), "E");
    scene.focus().SetSteering(true);
    Step();
    EXPECT_EQ(Focused(), "B") << "what Enter presses while the arrows steer";
    scene.Find("Canvas/B")->GetComponent<ButtonRole>()->main = false;
    Step();
    EXPECT_EQ(Focused(), "none");
    scene.focus().SetSteering(false);
    Step();
    EXPECT_NE(Focused(), "none") << "back on a control once the arrows move the focus again";
}

TEST_F(KeyFocusTest, LeftAndRightStepASliderInPlace) {
    GameObject& slider = canvas->AddChild("Slider");
    slider.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0, -400}, {600, 60});
    slider.AddComponent<UIImage>();
    auto& counter = slider.AddComponent<StepCounter>();
    Walk({Way::Down, Way::Down});
    ASSERT_EQ(Walk({Way::Down}), "Slider");
    EXPECT_EQ(Walk({Way::Right, Way::Right, Way::Left, Way::Right}), "Slider Slider Slider Slider");
    EXPECT_EQ(counter.steps, 2);
    EXPECT_EQ(Walk({Way::Up}), "E");
}

TEST_F(KeyFocusTest, IsDrawnAsARingAroundItsControlOnTopOfEverything) {
    DrawListBuilder builder;
    auto ringQuads = [&](Rect& around) {
        int quads = 0;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const DrawCommand& c : builder.Build(scene, 1920, 1080).commands)
            if (c.kind == DrawCommand::Kind::Quad && c.color.r == DrawListBuilder::kRingColor.r &&
                c.color.g == DrawListBuilder::kRingColor.g && c.color.b == DrawListBuilder::kRingColor.b) {
                ++quads;
                for (Vec2 p : c.corners) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        around = {x0, y0, x1 - x0, y1 - y0};
        return quads;
    };
    Rect ring;
    EXPECT_EQ(ringQuads(ring), 0) << "no ring while hidden";
    Walk({Way::Down, Way::Right});   // C: 200 x 120 centred at (1360, 730)
    ASSERT_EQ(ringQuads(ring), 4);
    EXPECT_LT(ring.x, 1260);
    EXPECT_GT(ring.x + ring.width, 1460);
    EXPECT_LT(ring.y, 670);
    EXPECT_GT(ring.y + ring.height, 790);
    EXPECT_LT(ring.width, 200 + 2 * 20) << "close around the button";
    EXPECT_EQ(builder.Build(scene, 1920, 1080).commands.back().source, scene.Find("Canvas/C")) << "drawn last";
}

TEST_F(KeyFocusTest, LeavingAListOfPagesUpOrDownTurnsItsPageFirst) {
    // A list in a column on the left holding two rows, "Next" on it while the page turns; A..E elsewhere.
    GameObject& list = canvas->AddChild("List");
    list.AddComponent<RectTransform>().Set({0, 0.5f}, {150, 0}, {250, 700});
    auto& pages = list.AddComponent<PageTurner>();
    Button(list, "L1", {0, 120});
    Button(list, "L2", {0, -120});
    GameObject& next = Button(list, "Next", {0, 120});
    next.SetActive(false);
    // Rows: A B C, then L1, then L2, then D E. From L1 down stays in the list; from L2 down would
    // leave it, so the page turns and the focus stays.
    EXPECT_EQ(Walk({Way::Down, Way::Left, Way::Down, Way::Down, Way::Down}), "B A L1 L2 L2");
    EXPECT_EQ(pages.asked, (std::vector<int>{1}));
    // The page that came in: its rows take the place of the old ones; the focus goes to its first row.
    scene.Find("Canvas/List/L1")->SetActive(false);
    scene.Find("Canvas/List/L2")->SetActive(false);
    next.SetActive(true);
    Step();
    EXPECT_EQ(Focused(), "Next") << "the first row of the list, not the control nearest to where the focus was";
    EXPECT_EQ(Walk({Way::Up}), "Next");
    EXPECT_EQ(pages.asked, (std::vector<int>{1, -1})) << "up from the top row: the previous page";
    next.SetActive(false);
    scene.Find("Canvas/List/L1")->SetActive(true);
    scene.Find("Canvas/List/L2")->SetActive(true);
    Step();
    EXPECT_EQ(Focused(), "L2") << "the previous page comes in from above: its last row";
    scene.Find("Canvas/List/L2")->SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "B") << "the page is in: a control that goes hands the focus to the main button";
    scene.Find("Canvas/List/L2")->SetActive(true);
    Step();
    EXPECT_EQ(Walk({Way::Left, Way::Down, Way::Down}), "A L1 L2");
    pages.grants = false;
    EXPECT_EQ(Walk({Way::Down}), "D") << "no page that way: the focus leaves the list";
    EXPECT_EQ(pages.asked, (std::vector<int>{1, -1, 1})) << "asked, and refused";
}

}  // namespace
}  // namespace mr::test
