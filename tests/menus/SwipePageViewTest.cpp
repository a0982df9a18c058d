// The paged window: the content follows its swipe, and only the page in view is
// shown and live, fading out as it slides away.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"
#include "menus/SwipePageView.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// With a step of 100, the scroll values in the cases read as percentages of the way from one page
// to the next.
constexpr float kStep = 100;

// A window of three pages, each one step below the last, with the content at scroll 0.
struct PagedWindow {
    Scene scene{"Main"};
    GameObject* content = nullptr;
    std::vector<GameObject*> pages;

    PagedWindow() {
        GameObject& viewport = scene.CreateObject("Pages");
        viewport.AddComponent<RectTransform>();
        content = &viewport.AddChild("Content");
        content->AddComponent<RectTransform>();
        auto& view = viewport.AddComponent<SwipePageView>();
        view.content = content;
        view.pageStep = kStep;
        for (int p = 0; p < 3; ++p) {
            GameObject& page = content->AddChild("Page" + std::to_string(p + 1));
            page.AddComponent<RectTransform>();
            // Page p sits p steps below the content's origin, so a scroll of p times 100 brings it
            // into view: the third page is at -200 and needs a scroll of 200.
            page.transform.localPosition = Vec3(0, -kStep * float(p), 0);
            page.AddComponent<CanvasGroup>();
            pages.push_back(&page);
            view.pages.push_back(&page);
        }
        scene.Begin();
    }
    // The content swiped to `scroll`, then one frame.
    void ScrollTo(float x, float scroll) {
        // Only the transform is moved here, as a swipe would do it. Bringing the content's
        // rectangle along is left to the view, which is what the last test checks.
        content->transform.localPosition = Vec3(x, scroll, 0);
        Time::Advance(1.f / 60);
        scene.Frame();
    }
    // The result of GetComponent is used unchecked, which holds because the constructor gives each
    // page a CanvasGroup.
    float Alpha(int page) const { return pages[size_t(page)]->GetComponent<CanvasGroup>()->alpha; }
};

class SwipePageViewTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::ResetRuntime(data.path)); }
    test::TempDir data;
};

TEST_F(SwipePageViewTest, OnlyThePageInViewIsShownAndItFadesAsItSlidesAway) {
    struct Case {
        const char* name;
        float scroll;
        bool active[3];
        float alpha[3];
    };
    // The expected alpha is 1 less twice the page's distance from view in steps, and not below 0.
    // At scroll 49 the first page has 1 - 2 * 0.49 = 0.02 and the second, 51 away, has 0. At -30
    // the first page has 1 - 2 * 0.3 = 0.4. A page is active just while its alpha is above 0, so
    // at exactly 50 both neighbours are off.
    const Case cases[] = {
        {"first page in view", 0, {true, false, false}, {1, 0, 0}},
        {"a quarter step on", 25, {true, false, false}, {0.5f, 0, 0}},
        {"just before halfway", 49, {true, false, false}, {0.02f, 0, 0}},
        {"halfway: neither page is live", 50, {false, false, false}, {0, 0, 0}},
        {"just past halfway", 51, {false, true, false}, {0, 0.02f, 0}},
        {"three quarters on", 75, {false, true, false}, {0, 0.5f, 0}},
        {"second page in view", 100, {false, true, false}, {0, 1, 0}},
        {"last page in view", 200, {false, false, true}, {0, 0, 1}},
        {"pulled above the first page", -30, {true, false, false}, {0.4f, 0, 0}},
    };
    // One window serves all the cases, so a page hidden by one case has to come back in a later
    // one. The last case needs the first page again straight after the third was in view.
    PagedWindow window;
    for (const Case& c : cases) {
        window.ScrollTo(0, c.scroll);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(window.pages[size_t(p)]->activeSelf(), c.active[p]) << c.name << ", page " << p + 1;
            EXPECT_NEAR(window.Alpha(p), c.alpha[p], 1e-4f) << c.name << ", page " << p + 1;
        }
    }
}

TEST_F(SwipePageViewTest, TheContentsRectangleFollowsTheSwipe) {
    PagedWindow window;
    window.ScrollTo(12, 130);
    EXPECT_EQ(window.content->GetComponent<RectTransform>()->anchoredPosition, (Vec2{12, 130}));
    // Going back to the origin shows that the rectangle is kept in step on later frames too, and
    // not set only once.
    window.ScrollTo(0, 0);
    EXPECT_EQ(window.content->GetComponent<RectTransform>()->anchoredPosition, (Vec2{0, 0}));
}

}  // namespace
}  // namespace mr
