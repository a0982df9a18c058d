// The counters over a level in the real main scene: the left group (lives, clock, fuel), the right
// group (flags, points) and the pause button never stand on each other and all stay within the counters'
// band, for either hand, from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "save/PlayerSettings.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

using test::Overlap;

class HudRowLayoutTest : public test::MainSceneWorld {
protected:
    Rect At(const std::string& name) const {
        return scene.Find("Screens/GameLevel/" + name)->GetComponent<RectTransform>()->CanvasRect();
    }
};

TEST_F(HudRowLayoutTest, TheCounterGroupsAndThePauseButtonStayApartForEitherHandAndEveryWidth) {
    const std::vector<std::string> left = {"Counters/LivesTextIcon", "Counters/LivesText", "Counters/TimeTextIcon",
                                           "Counters/TimeText", "Counters/FuelIcon", "Counters/FuelBar"};
    const std::vector<std::string> right = {"Counters/FlagsCountTextIcon", "Counters/FlagsCountText",
                                            "Counters/PointsCountTextIcon", "Counters/PointsCountText"};
    StartLevelOne();
    for (bool leftHanded : {false, true}) {
        session().settings->choices.leftHanded = leftHanded;
        for (int width : {1440, 1920, 2520}) {   // 4:3, 16:9 and 21:9 at 1080 pixels high
            Screen::width = width;
            Frames(2);
            const Rect pause = At("PauseButton");
            const Rect screen{0, 0, float(width), 1080};
            const Rect row = At("Counters");
            for (const std::string& a : left) {
                for (const std::string& b : right)
                    EXPECT_FALSE(Overlap(At(a), At(b))) << a << " on " << b << " at " << width << (leftHanded ? " left" : " right") << "-handed";
            }
            std::vector<std::string> all = left;
            all.insert(all.end(), right.begin(), right.end());
            for (const std::string& a : all) {
                const Rect r = At(a);
                EXPECT_FALSE(Overlap(r, pause)) << a << " on the pause button at " << width << (leftHanded ? " left" : " right") << "-handed";
                EXPECT_TRUE(r.x >= 0 && r.x + r.width <= screen.width) << a << " off the screen at " << width;
                EXPECT_TRUE(r.width > 0 && r.height > 0 && r.y >= row.y && r.y + r.height <= row.y + row.height)
                    << a << " not within the counters' band at " << width;
            }
        }
    }
}

}  // namespace
}  // namespace mr
