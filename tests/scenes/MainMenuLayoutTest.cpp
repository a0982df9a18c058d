// The main menu in the real main scene: its title and buttons stand apart and inside the screen at every
// aspect from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

using test::Overlap;

// Sets five screen widths in turn and at each reads the canvas rectangles of the title and four
// buttons, then compares them with the menu screen's own rectangle and with one another.
class MainMenuLayoutTest : public test::MainSceneWorld {};

TEST_F(MainMenuLayoutTest, TheTitleAndEveryButtonStandApartInsideTheScreen) {
    const std::string menu = "Screens/MainMenu/";
    const std::vector<std::string> parts = {"Title", "PlayButton", "GarageButton", "HowToPlayButton",
                                            "SettingsButton"};
    for (int width : {1440, 1728, 1920, 2340, 2520}) {   // 4:3, 16:10, 16:9, 19.5:9 and 21:9 at 1080 high
        Screen::width = width;
        // Frames run between the change of width and the reading of the rectangles, so that
        // whatever lays itself out per frame has seen the new width.
        Frames(2);
        std::vector<Rect> rects;
        for (const std::string& name : parts) {
            GameObject* o = scene.Find(menu + name);
            // A part that is missing or hidden ends the test here, before the next line
            // dereferences it.
            ASSERT_TRUE(o && o->activeInHierarchy()) << name;
            rects.push_back(o->GetComponent<RectTransform>()->CanvasRect());
        }
        const Rect screen = scene.Find("Screens/MainMenu")->GetComponent<RectTransform>()->CanvasRect();
        for (size_t i = 0; i < parts.size(); ++i) {
            const Rect& r = rects[i];
            EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.x + r.width <= screen.x + screen.width &&
                        r.y + r.height <= screen.y + screen.height)
                << parts[i] << " leaves the screen at " << width;
            // Starting at i + 1 takes each pair once and no part with itself: five parts give 4 +
            // 3 + 2 + 1 = 10 pairs.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(r, rects[j])) << parts[i] << " over " << parts[j] << " at " << width;
        }
    }
}

}  // namespace
}  // namespace mr
