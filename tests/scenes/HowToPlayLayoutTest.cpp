// How to play in the real main scene: every hint card and the car parts' line stand whole on the
// screen at every width, clear of each other and of the controls' help below them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

using test::Overlap;

// Opens the screen by its button, then resizes it four times and measures the laid-out rectangles
// again after each change. RectOf turns a scene path into a canvas rectangle, and Within and
// Overlap compare those. The rectangles are copies, so they must be read anew after the frames
// that follow a width change.
class HowToPlayLayoutTest : public test::MainSceneWorld {
protected:
    Rect RectOf(const std::string& path) {
        GameObject* o = scene.Find(path);
        EXPECT_NE(o, nullptr) << path;
        // A missing object has already failed the test above; the empty rectangle lets the other
        // checks run on without reading through null.
        return o ? o->GetComponent<RectTransform>()->CanvasRect() : Rect{};
    }
};

bool Within(const Rect& inner, const Rect& outer) {
    // Edges may touch: a card ending exactly at the screen's right edge is still within it.
    return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width && inner.y >= outer.y &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST_F(HowToPlayLayoutTest, EveryCardAndLineStandsWholeAndApartAtEveryWidth) {
    ASSERT_TRUE(Tap("HowToPlayButton"));
    Seconds(1.5f);
    const std::string root = "Screens/HowToPlay/";
    const std::vector<std::string> cards = {"HintRow/Hint1", "HintRow/Hint2", "HintRow/Hint3", "HintRow/Hint4",
                                            "HintRow/Hint5"};
    for (int width : {1440, 1728, 1920, 2520}) {   // 4:3, 16:10, 16:9 and 21:9 at 1080 pixels high
        Screen::width = width;
        Frames(2);
        const Rect screen = RectOf("Screens/HowToPlay");
        const Rect pickups = RectOf(root + "HintRow/Pickups");
        const Rect controls = RectOf(root + "Controls");
        EXPECT_TRUE(Within(pickups, screen)) << "the car parts' line runs off the screen at " << width;
        // At least 42 units high, 0.7 of 60.
        EXPECT_GE(pickups.height, 0.7f * 60) << "the car parts' line shrunk past reading at " << width;
        EXPECT_FALSE(Overlap(pickups, controls)) << "the car parts' line on the controls at " << width;
        for (size_t i = 0; i < cards.size(); ++i) {
            const Rect card = RectOf(root + cards[i]);
            EXPECT_TRUE(Within(card, screen)) << cards[i] << " cut off at " << width;
            // Cards may shrink to fit a narrow screen, but not below 0.7 of 340, which is 238
            // units.
            EXPECT_GE(card.width, 0.7f * 340) << cards[i] << " shrunk past reading at " << width;
            EXPECT_FALSE(Overlap(card, pickups)) << cards[i] << " on the car parts' line at " << width;
            // Each card is compared with the one after it, four pairs for five cards; the last has
            // no next.
            if (i + 1 < cards.size()) {
                EXPECT_FALSE(Overlap(card, RectOf(root + cards[i + 1]))) << cards[i] << " on the next at " << width;
            }
        }
    }
}

}  // namespace
}  // namespace mr
