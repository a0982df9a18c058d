// The swipe panels: a drag that begins mainly vertically turns one page, within
// the bounds, and the content then slides to its page at a constant speed.
#include <gtest/gtest.h>

#include <sstream>

#include "menus/CustomizationScroller.h"
#include "menus/ScrollManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"

namespace mr {
namespace {

// A drag that began with this movement.
PointerEventData DragBy(float dx, float dy) {
    // A positive dy is a finger moving up and a negative one a finger moving down. The two panels
    // read these directions in opposite ways: down turns to the next page in ScrollManager, up
    // does so in CustomizationScroller.
    PointerEventData e;
    e.delta = {dx, dy};
    e.dragging = true;
    return e;
}

void Step(Scene& scene, float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame runs, so that the frame sees dt as its elapsed time.
        // The clock is shared by the whole program, which is why the fixtures reset it in SetUp.
        Time::Advance(dt);
        scene.Frame();
    }
}

// A list of three pages of 200 units, shown at once.
struct ScrollList {
    Scene scene{"Main"};
    ScrollManager* scroll = nullptr;
    RectTransform* content = nullptr;

    ScrollList() {
        GameObject& list = scene.CreateObject("List");
        list.AddComponent<RectTransform>();
        content = &list.AddChild("Content").AddComponent<RectTransform>();
        scroll = &list.AddComponent<ScrollManager>();
        scroll->contentSwipe = content;
        // Pages are counted from 1 here, and page n rests at (n - 1) * 200, so the three pages
        // rest at 0, 200 and 400.
        scroll->indexStatusScroll = 1;
        scroll->maxCountScroll = 3;
        scroll->nextScrollPosY = 200;
        scene.Begin();
    }
};

class ScrollManagerTest : public ::testing::Test {
protected:
    std::ostringstream trace;

    void SetUp() override {
        Time::Reset();
        Trace::Enable(&trace);
    }
    // The trace holds a pointer to this fixture's stream, so it has to be detached before the
    // stream is destroyed with the fixture.
    void TearDown() override { Trace::Enable(nullptr); }

    int ScrollDownLines() const {
        int n = 0;
        // Each call to str() returns a fresh copy of the text, so the search keeps an index, which
        // stays valid from one copy to the next, and not an iterator.
        for (size_t at = trace.str().find("scroll down"); at != std::string::npos;
             at = trace.str().find("scroll down", at + 1))
            ++n;
        return n;
    }
};

TEST_F(ScrollManagerTest, OnlyAMainlyVerticalSwipeWithinTheBoundsTurnsAPage) {
    struct Case { const char* name; float dx, dy; int page; float targetY; int logLines; };
    // The vertical part has to be strictly larger than the sideways part, so 30 against 30 turns
    // nothing. A finger up on page 1 passes that test and is logged, but there is no page 0 to go
    // to, so page and target stay. A finger down gives page 2 and a target of 0 + 200.
    const Case cases[] = {
        {"horizontal", 60, 10, 1, 0, 0},
        {"equal magnitudes", -30, 30, 1, 0, 0},
        {"finger up on the first page is refused but logged", 5, 40, 1, 0, 1},
        {"finger down turns to page 2", 5, -40, 2, 200, 0},
    };
    for (const Case& c : cases) {
        // The stream outlives the single case, so it is emptied to count only the lines of this
        // one. The list is new each time and starts on page 1.
        trace.str("");
        ScrollList list;
        auto drag = DragBy(c.dx, c.dy);
        list.scroll->OnBeginDrag(drag);
        EXPECT_EQ(list.scroll->indexStatusScroll, c.page) << c.name;
        EXPECT_FLOAT_EQ(list.scroll->target.y, c.targetY) << c.name;
        EXPECT_EQ(ScrollDownLines(), c.logLines) << c.name;
    }
}

TEST_F(ScrollManagerTest, SlidesAtItsSpeedAndTakesNoSwipeWhileSliding) {
    ScrollList list;
    auto down = DragBy(0, -50);
    list.scroll->OnBeginDrag(down);
    Step(list.scene, 0.1f);
    list.scroll->OnBeginDrag(down);   // a quick second swipe comes while the content slides
    EXPECT_EQ(list.scroll->indexStatusScroll, 2);
    // 200 units at the default 10 per second: 20 seconds.
    Step(list.scene, 0.1f, 149);
    EXPECT_NEAR(list.content->anchoredPosition.y, 150, 0.5f);
    // Six more seconds are one more than the remaining 50 units need, so a slide that did not stop
    // at its target would end past 200.
    Step(list.scene, 0.1f, 60);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 200) << "not exactly one step away";
    list.scroll->OnBeginDrag(down);
    EXPECT_EQ(list.scroll->indexStatusScroll, 3);
    EXPECT_FLOAT_EQ(list.scroll->target.y, 400);
    // The 200 units take 20 of these 30 seconds. The rest lets the list come to rest, so that the
    // next swipe is refused for the page limit and not because the content is still sliding.
    Step(list.scene, 1, 30);
    list.scroll->OnBeginDrag(down);
    Step(list.scene, 1, 30);
    EXPECT_EQ(list.scroll->indexStatusScroll, 3) << "went past the last page";
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 400);
}

TEST_F(ScrollManagerTest, AFingerUpSwipeTurnsBackToThePageBefore) {
    ScrollList list;
    auto down = DragBy(0, -50);
    list.scroll->OnBeginDrag(down);
    Step(list.scene, 1, 30);
    ASSERT_FLOAT_EQ(list.content->anchoredPosition.y, 200);
    auto up = DragBy(0, 50);
    list.scroll->OnBeginDrag(up);
    EXPECT_EQ(list.scroll->indexStatusScroll, 1);
    Step(list.scene, 1, 30);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0);
}

TEST_F(ScrollManagerTest, AListHiddenMidSlideFinishesItsPageWhenShownAgain) {
    ScrollList list;
    auto down = DragBy(0, -50);
    list.scroll->OnBeginDrag(down);
    Step(list.scene, 1, 5);
    list.scroll->gameObject->SetActive(false);
    // These five seconds pass while the list is hidden and must not move the content: it stays at
    // the 50 units covered before.
    Step(list.scene, 1, 5);
    EXPECT_NEAR(list.content->anchoredPosition.y, 50, 1e-3f);
    list.scroll->gameObject->SetActive(true);
    // The 150 units left need 15 seconds, so 20 are enough to arrive and come to rest.
    Step(list.scene, 1, 20);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 200);
    auto up = DragBy(0, 50);
    list.scroll->OnBeginDrag(up);
    EXPECT_EQ(list.scroll->indexStatusScroll, 1) << "the list did not come to rest after being shown again";
}

// An animator with the bool "Active" only.
Animator& Arrow(GameObject& o) {
    auto& a = o.AddComponent<Animator>();
    a.controller = std::make_shared<AnimatorController>();
    return a;
}

class CustomizationScrollerTest : public ::testing::Test {
protected:
    Scene scene{"Main"};
    CustomizationScroller* window = nullptr;
    GameObject* pages = nullptr;

    void SetUp() override {
        Time::Reset();
        GameObject& root = scene.CreateObject("Window");
        pages = &root.AddChild("Pages");
        GameObject& first = pages->AddChild("Page1");
        first.transform.localPosition = {0, 50, 0};
        GameObject& second = pages->AddChild("Page2");
        // The step is the second page's height less the first's: -250 - 50 = -300. The first page
        // is deliberately not at 0, so a step taken from the second page alone would come out
        // wrong.
        second.transform.localPosition = {0, -250, 0};
        window = &root.AddComponent<CustomizationScroller>();
        window->parentSwipe = pages;
        window->pages = {&first, &second};
        // Pages are counted from 0 here, so a limit of 3 allows the counts 0, 1 and 2, though only
        // two page objects are needed to measure the step.
        window->maxCountSwipe = 3;
        window->UpArrow = &Arrow(root.AddChild("Up"));
        window->DownArrow = &Arrow(root.AddChild("Down"));
        window->speedMove = 100;
        scene.Begin();
        // The slide runs inside this coroutine, which the fixture starts itself once the scene has
        // begun.
        window->StartCoroutine(window->SmoothMove());
    }
};

TEST_F(CustomizationScrollerTest, MeasuresItsStepAndSetsTheArrowsWhenFirstShown) {
    EXPECT_FLOAT_EQ(window->distanceYScroll, -300);
    EXPECT_FALSE(window->UpArrow->GetBool("Active"));
    EXPECT_TRUE(window->DownArrow->GetBool("Active"));
}

TEST_F(CustomizationScrollerTest, TwoUpwardSwipesReachTheLastPageAndAThirdIsRefused) {
    auto up = DragBy(0, 40);
    // The arrows follow the direction of the last accepted swipe and not the place in the list:
    // after the first swipe the middle page is in view, yet only the up arrow is active.
    for (int swipe = 1; swipe <= 2; ++swipe) {
        window->OnBeginDrag(up);
        EXPECT_EQ(window->currentCountSwipe, swipe);
        EXPECT_TRUE(window->UpArrow->GetBool("Active"));
        EXPECT_FALSE(window->DownArrow->GetBool("Active"));
        // Five seconds at 100 units per second cover up to 500 units. The 300 of one page are done
        // after six of the ten frames, which leaves time to come to rest before the next swipe.
        Step(scene, 0.5f, 10);
        EXPECT_FLOAT_EQ(pages->transform.localPosition.y, 300.f * swipe);
    }
    window->OnBeginDrag(up);
    Step(scene, 0.5f, 10);
    EXPECT_EQ(window->currentCountSwipe, 2);
    EXPECT_FLOAT_EQ(pages->transform.localPosition.y, 600);

    auto down = DragBy(3, -40);
    // No frame follows this swipe, so the count, the arrows and the target must all change within
    // the call. The target goes from 600 back to 300 before the content has moved.
    window->OnBeginDrag(down);
    EXPECT_EQ(window->currentCountSwipe, 1);
    EXPECT_FALSE(window->UpArrow->GetBool("Active"));
    EXPECT_TRUE(window->DownArrow->GetBool("Active"));
    EXPECT_FLOAT_EQ(window->target.y, 300);
}

TEST_F(CustomizationScrollerTest, ADownwardSwipeTurnsBackToTheFirstPageAndNoFurther) {
    auto up = DragBy(0, 40), down = DragBy(0, -40);
    Step(scene, 0.5f, 1);
    window->OnBeginDrag(down);
    Step(scene, 0.5f, 10);
    EXPECT_EQ(window->currentCountSwipe, 0) << "refused on the first page";
    EXPECT_FLOAT_EQ(pages->transform.localPosition.y, 0);
    window->OnBeginDrag(up);
    Step(scene, 0.5f, 10);
    window->OnBeginDrag(down);
    Step(scene, 0.5f, 10);
    EXPECT_EQ(window->currentCountSwipe, 0) << "back from the second page";
    EXPECT_FLOAT_EQ(pages->transform.localPosition.y, 0);
}

TEST_F(CustomizationScrollerTest, ASwipeWhileSlidingOrMainlySidewaysChangesNothing) {
    auto up = DragBy(0, 40);
    window->OnBeginDrag(up);
    // Half a second moves the content at most 50 of its 300 units, so the second swipe surely
    // comes during the slide.
    Step(scene, 0.5f, 1);
    window->OnBeginDrag(up);
    EXPECT_EQ(window->currentCountSwipe, 1) << "taken while sliding";
    Step(scene, 0.5f, 10);
    // Equal parts do not count as mainly vertical. The content has come to rest by now, so the
    // direction alone is the reason for the refusal.
    auto sideways = DragBy(40, 40);
    window->OnBeginDrag(sideways);
    EXPECT_EQ(window->currentCountSwipe, 1);
    EXPECT_FLOAT_EQ(pages->transform.localPosition.z, 0);
}

}  // namespace
}  // namespace mr
