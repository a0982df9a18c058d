// Pointer routing: the topmost image that takes input gets the press; drags begin after a small
// threshold; a click needs no drag and a release over the pressed object; one pointer id per finger.
#include <algorithm>
#include <functional>

#include "SceneTest.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RaycastOpening.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Takes every pointer event and writes it down as "label:event pointerId".
class Touch : public Cloneable<Touch, Behaviour>,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // Must be set before the first event arrives, since Note writes through it without a null
    // check; Image() does so right after adding the component.
    Journal* journal = nullptr;   // where the events go
    std::string label;            // who took them
    PointerEventData last;        // the latest event's data
    // Grows by one in the same call that adds a journal entry, so with a single Touch and an
    // uncleared journal, all[i] and journal[i] describe the same event.
    std::vector<PointerEventData> all;   // every event's data, in order

    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

private:
    // Copies the event data rather than keeping a reference, so a test can still read `last` and
    // `all` after Step() has returned.
    void Note(const std::string& what, PointerEventData& e) {
        last = e;
        all.push_back(e);
        journal->push_back(label + ":" + what + " " + std::to_string(e.pointerId));
    }
};

// Fixture with a running scene and one canvas. Tests place images on it, queue input on the
// router, call Step() to have it delivered, then compare the whole journal, so an event too many,
// or one sent to the wrong object, fails as surely as a missing one.
class PointerRouterTest : public SceneTest {
protected:
    Journal journal;
    // Initialised from the base class's `scene`, which is already constructed when this member is.
    GameObject& canvasObject = scene.CreateObject("Canvas");
    void SetUp() override {
        SceneTest::SetUp();
        canvasObject.AddComponent<Canvas>();
        scene.Begin();
    }
    // A 200 x 200 image centred at canvas point `centre`, with a handler unless `handler` is false.
    GameObject& Image(const std::string& name, Vec2 centre, GameObject* parent = nullptr, bool handler = true) {
        // Without a parent the image goes straight onto the canvas. With one, `centre` counts from
        // the parent's lower left corner, because the anchor is {0, 0}. Children added later are
        // drawn over earlier ones, so the order of Image() calls decides which one is on top.
        GameObject& o = (parent ? *parent : canvasObject).AddChild(name);
        o.AddComponent<RectTransform>().Set({0, 0}, centre, {200, 200});
        o.AddComponent<UIImage>();
        if (handler) {
            auto& t = o.AddComponent<Touch>();
            t.journal = &journal;
            t.label = name;
        }
        return o;
    }
    PointerRouter& pointers() { return scene.pointers(); }
};

// "below" spans x 400 to 600 and "above" 450 to 650, so the point (520, 500) lies in both and only
// the drawing order, or a switched-off "above", decides who gets the press.
TEST_F(PointerRouterTest, TheTopmostImageTakesThePressAndOneThatStopsTakingInputLetsItThrough) {
    Image("below", {500, 500});
    GameObject& above = Image("above", {550, 500});
    pointers().Press(0, {520, 500});
    pointers().Release(0, {520, 500});
    Step();
    EXPECT_EQ(journal, (Journal{"above:down 0", "above:up 0", "above:click 0"}));

    struct Blocking {
        const char* what;
        std::function<void(bool)> set;   // true: `above` lets presses through
    };
    // Each way of letting presses through is switched on, tried and switched off again, so that
    // just one of them is in force at a time and a pass can't be owed to the case before.
    for (const Blocking& b :
         {Blocking{"raycast target off", [&](bool on) { above.GetComponent<UIImage>()->raycastTarget = !on; }},
          Blocking{"image switched off", [&](bool on) { above.GetComponent<UIImage>()->enabled = !on; }},
          Blocking{"object switched off", [&](bool on) { above.SetActive(!on); }},
          Blocking{"group not blocking", [&](bool on) {
                       // The group is added by the first call, set(true); the later set(false)
                       // finds it there and only turns blocking back on.
                       if (!above.GetComponent<CanvasGroup>()) above.AddComponent<CanvasGroup>();
                       above.GetComponent<CanvasGroup>()->blocksRaycasts = !on;
                   }}}) {
        journal.clear();
        b.set(true);
        pointers().Press(0, {520, 500});
        pointers().Release(0, {520, 500});
        Step();
        EXPECT_EQ(journal, (Journal{"below:down 0", "below:up 0", "below:click 0"})) << b.what;
        // Puts "above" back to taking input before the next case begins.
        b.set(false);
    }
}

// Two halves: a label without a handler hands the press up to its parent button, while a blocker
// whose parents have no handler either swallows it. The press climbs the hierarchy; it does not
// fall through to whatever is drawn underneath.
TEST_F(PointerRouterTest, AnImageWithoutHandlersPassesThePressToItsParentsAndBlocksWhatIsBelow) {
    GameObject& button = Image("button", {500, 500});
    // The button's lower left corner is at (400, 400), so (100, 100) inside it is canvas point
    // (500, 500). The label is as large as the button and covers it completely.
    Image("label", {100, 100}, &button, false);   // drawn over its parent, in its middle
    Image("under", {900, 900});
    Image("blocker", {900, 900}, nullptr, false);  // drawn over "under", with no handler of its own
    // HitTest gives the object whose image was hit, here the label, and not the one that will
    // handle the event. Finding the handler among the parents is a separate step of the routing.
    ASSERT_EQ(PointerRouter::HitTest(scene, {500, 500}), button.GetChild(0));
    pointers().Press(0, {500, 500});
    pointers().Release(0, {500, 500});
    Step();
    EXPECT_EQ(journal, (Journal{"button:down 0", "button:up 0", "button:click 0"}));
    journal.clear();
    pointers().Press(0, {900, 900});
    pointers().Release(0, {900, 900});
    Step();
    EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
}

// Both images cover the same square, so only the canvases' sorting orders, 5 against 0, can tell
// them apart.
TEST_F(PointerRouterTest, AnImageOnACanvasDrawnLaterWinsOverAnEarlierCanvas) {
    GameObject& front = scene.CreateObject("FrontCanvas");
    front.AddComponent<Canvas>().sortingOrder = 5;
    Image("back", {500, 500});
    Image("front", {500, 500}, &front);
    canvasObject.GetComponent<Canvas>()->sortingOrder = 0;
    // Move the front canvas before the back one in the scene: the sorting order still decides.
    auto& roots = scene.RootsMutable();
    // Makes the last root the first and shifts the others back by one. If scene order still
    // counted, the back canvas would now come later and win.
    std::rotate(roots.begin(), roots.end() - 1, roots.end());
    pointers().Press(0, {500, 500});
    Step();
    EXPECT_EQ(journal, (Journal{"front:down 0"}));
}

// Press only queues the input: the journal stays empty and HasPending() is true until Step() runs
// the frame.
TEST_F(PointerRouterTest, InputIsDeliveredAtTheNextFrameNotWhenItArrives) {
    Image("button", {500, 500});
    pointers().Press(0, {500, 500});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(pointers().HasPending());
    Step();
    EXPECT_EQ(journal, (Journal{"button:down 0"}));
}

// The distance is measured from the press: (505, 500) is 5 away and (508, 504) about 8.9, both too
// little, while (512, 500) is 12 away and begins the drag. That last move is only about 5.7 from
// the one before, so the router can't be comparing neighbouring moves.
TEST_F(PointerRouterTest, ADragBeginsOnlyOnceThePointerHasMovedPastTheThreshold) {
    GameObject& stick = Image("stick", {500, 500});
    auto& touch = *stick.GetComponent<Touch>();
    pointers().Press(0, {500, 500});
    pointers().Move(0, {505, 500});
    pointers().Move(0, {508, 504});
    Step();
    EXPECT_EQ(journal, (Journal{"stick:down 0"})) << "under the threshold: no drag yet";
    pointers().Move(0, {512, 500});
    Step();
    EXPECT_EQ(journal, (Journal{"stick:down 0", "stick:begin 0", "stick:drag 0"}));
    // 512 - 500 = 12: the small moves that were held back are not lost but arrive in the first
    // delta.
    EXPECT_EQ(touch.last.delta, (Vec2{12, 0})) << "the drag begins with the whole movement";
    EXPECT_EQ(touch.last.pressPosition, (Vec2{500, 500}));
    pointers().Move(0, {520, 530});
    pointers().Release(0, {520, 530});
    Step();
    // The journal was not cleared, so this is the full history. The second move gives one more
    // drag without a new begin, and the release gives up first and then end.
    EXPECT_EQ(journal, (Journal{"stick:down 0", "stick:begin 0", "stick:drag 0", "stick:drag 0", "stick:up 0",
                                "stick:end 0"}))
        << "no click after a drag";
    EXPECT_EQ(touch.last.position, (Vec2{520, 530}));
}

// All the input is queued before a single Step(), which shows that moves within one frame are
// delivered one by one and not merged into a single drag.
TEST_F(PointerRouterTest, EachDragEventCarriesItsOwnMovementAndTheReleaseItsPlace) {
    GameObject& list = Image("list", {500, 500});
    auto& touch = *list.GetComponent<Touch>();
    pointers().Press(0, {500, 500});
    // Only 3 away from the press, so it produces no event of its own; its movement is counted in
    // the next delta.
    pointers().Move(0, {500, 503});
    pointers().Move(0, {500, 540});   // past the threshold: the drag begins
    pointers().Move(0, {510, 560});
    pointers().Release(0, {515, 570});
    Step();
    // An ASSERT, because the loop below indexes touch.all and journal up to six entries and must
    // not run when there are fewer.
    ASSERT_EQ(journal, (Journal{"list:down 0", "list:begin 0", "list:drag 0", "list:drag 0", "list:up 0", "list:end 0"}));
    // Begin and the first drag share {0, 40}, counted from the press at y 500 and not from the
    // held-back move at 503. The next drag has {10, 20} from (500, 540) to (510, 560). Up and end
    // share {5, 10}, the way from there to the release.
    const std::vector<std::pair<Vec2, Vec2>> expected = {
        // (delta, position) of each event
        {{0, 0}, {500, 500}},   {{0, 40}, {500, 540}},  {{0, 40}, {500, 540}},
        {{10, 20}, {510, 560}}, {{5, 10}, {515, 570}}, {{5, 10}, {515, 570}},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(touch.all[i].delta, expected[i].first) << journal[i];
        EXPECT_EQ(touch.all[i].position, expected[i].second) << journal[i];
    }
}

// Pointer positions are screen pixels, not canvas units. At 2160 pixels of height the scale is
// 2160 / 1080 = 2, so (1400, 600) becomes (700, 300), the middle of "right". Taken as canvas units
// it would miss both images.
TEST_F(PointerRouterTest, OnABiggerScreenAPressFindsTheElementDrawnUnderIt) {
    Screen::width = 3840;   // the canvas twice the pixels a unit
    Screen::height = 2160;
    Image("left", {300, 300});
    Image("right", {700, 300});
    pointers().Press(0, {1400, 600});   // canvas point (700, 300)
    pointers().Release(0, {1400, 600});
    Step();
    EXPECT_EQ(journal, (Journal{"right:down 0", "right:up 0", "right:click 0"}));
}

TEST_F(PointerRouterTest, AClickNeedsTheReleaseOverThePressedObject) {
    Image("a", {300, 300});
    Image("b", {800, 300});
    struct Case {
        Vec2 release;
        Journal expected;
    };
    // The first release is about 5.8 from the press, under the threshold, and clicks. The second
    // ends over "b" and the third over nothing; both give the same events, all of them to "a",
    // since the pressed object keeps the pointer until the release.
    for (const Case& c : {Case{{305, 303}, {"a:down 0", "a:up 0", "a:click 0"}},
                          Case{{800, 300}, {"a:down 0", "a:begin 0", "a:drag 0", "a:up 0", "a:end 0"}},
                          Case{{1500, 900}, {"a:down 0", "a:begin 0", "a:drag 0", "a:up 0", "a:end 0"}}}) {
        journal.clear();
        pointers().Press(0, {300, 300});
        pointers().Move(0, c.release);
        pointers().Release(0, c.release);
        Step();
        EXPECT_EQ(journal, c.expected);
    }
}

// Takes presses and clicks only: nothing to drag.
class ClickOnly : public Cloneable<ClickOnly, Behaviour>, public IPointerClickHandler {
public:
    int clicks = 0;   // clicks received
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// With no drag handler on the object, movement can't turn the press into a drag, so only the place
// of the release decides about the click.
TEST_F(PointerRouterTest, WithoutADragHandlerAPressClicksWhenReleasedOverTheSameObjectOnly) {
    GameObject& o = Image("plain", {500, 500}, nullptr, false);
    auto& click = o.AddComponent<ClickOnly>();
    struct Case {
        Vec2 release;
        int clicks;
    };
    // The image spans 400 to 600 both ways. (550, 550) and (450, 590) are some 140 units from the
    // press yet still inside, so they click; (1000, 500) is outside and doesn't.
    for (Case c : {Case{{550, 550}, 1}, Case{{1000, 500}, 0}, Case{{450, 590}, 1}}) {
        click.clicks = 0;
        pointers().Press(0, {450, 450});
        pointers().Move(0, c.release);
        pointers().Release(0, c.release);
        Step();
        EXPECT_EQ(click.clicks, c.clicks) << c.release.x << "," << c.release.y;
    }
}

// The two fingers' input is interleaved in one frame and comes out in the order it was queued.
// Finger 1 clicks "pause" while finger 0 is in the middle of a drag, so neither the target nor the
// drag state may be shared between ids.
TEST_F(PointerRouterTest, EachPointerIdKeepsItsOwnTargetAndDrag) {
    Image("joystick", {300, 300});
    Image("pause", {1500, 900});
    pointers().Press(0, {300, 300});
    pointers().Press(1, {1500, 900});
    pointers().Move(0, {340, 300});
    pointers().Release(1, {1500, 900});
    pointers().Move(0, {360, 300});
    pointers().Release(0, {360, 300});
    // 100 units from where finger 1 went down, enough to begin a drag on "pause" if its release
    // had not ended the press.
    pointers().Move(1, {1400, 900});   // a finger already lifted: nothing
    Step();
    EXPECT_EQ(journal, (Journal{"joystick:down 0", "pause:down 1", "joystick:begin 0", "joystick:drag 0",
                                "pause:up 1", "pause:click 1", "joystick:drag 0", "joystick:up 0",
                                "joystick:end 0"}));
}

TEST_F(PointerRouterTest, ABackdropWithAnOpeningPassesPressesAndDragsThereAndCoversTheRest) {
    GameObject& stick = Image("stick", {300, 300});
    Image("button", {800, 300});
    GameObject& backdrop = Image("backdrop", {0, 0}, nullptr, false);
    // Replaces the 200 x 200 rectangle from Image() with one over the whole 1920 x 1080 canvas.
    // Being added last, the backdrop lies over both the stick and the button.
    backdrop.GetComponent<RectTransform>()->Set({0, 0}, {960, 540}, {1920, 1080});
    auto& hole = backdrop.AddComponent<RaycastOpening>();
    // The opening is the stick's own rectangle, x and y from 200 to 400, and not a separate set of
    // numbers.
    hole.opening = stick.GetComponent<RectTransform>();
    struct Case {
        const char* what;
        bool holeOn;
        Vec2 press;
        Journal expected;
    };
    // At (300, 300) the press goes through to the stick. At (800, 300) the button lies underneath,
    // but the backdrop covers it and has no handler, so nothing is written. With the opening
    // disabled the backdrop covers the stick as well.
    for (const Case& c : {Case{"in the opening", true, {300, 300}, {"stick:down 0", "stick:begin 0", "stick:drag 0", "stick:up 0", "stick:end 0"}},
                          Case{"outside it", true, {800, 300}, {}},
                          Case{"opening switched off", false, {300, 300}, {}}}) {
        journal.clear();
        hole.enabled = c.holeOn;
        pointers().Press(0, c.press);
        // 40 units is past the drag threshold, so the first case also shows that a drag goes
        // through the opening.
        pointers().Move(0, c.press + Vec2{40, 0});
        pointers().Release(0, c.press + Vec2{40, 0});
        Step();
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

TEST_F(PointerRouterTest, TextsLetPressesThroughUnlessAskedToTakeThem) {
    Image("button", {500, 500});
    GameObject& caption = canvasObject.AddChild("caption");
    // The caption spans 350 to 650 and is added after the button, so it covers the button
    // entirely; only its raycastTarget decides which of them is hit.
    caption.AddComponent<RectTransform>().Set({0, 0}, {500, 500}, {300, 300});
    auto& text = caption.AddComponent<UIText>();
    text.text = "Play";
    pointers().Press(0, {500, 500});
    Step();
    EXPECT_EQ(journal, (Journal{"button:down 0"}));
    // No Step() is needed after this: HitTest looks at the scene as it stands when it is called.
    text.raycastTarget = true;
    EXPECT_EQ(PointerRouter::HitTest(scene, {500, 500}), &caption);
}

}  // namespace
}  // namespace mr::test
