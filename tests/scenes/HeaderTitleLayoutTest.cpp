// The titles of the level list and the garage in the real main scene: never drawn over the wallet
// bar, the price or the hearts beside them, and drawn wherever the row has room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/UIText.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

using test::Overlap;

class HeaderTitleLayoutTest : public test::MainSceneWorld {};

// The shown objects of `paths` whose rectangles the drawn title covers.
std::vector<std::string> Covered(Scene& scene, const std::string& title, const std::vector<std::string>& paths) {
    std::vector<std::string> covered;
    const Rect t = scene.Find(title)->GetComponent<RectTransform>()->CanvasRect();
    for (const std::string& path : paths) {
        GameObject* o = scene.Find(path);
        if (o && o->activeInHierarchy() && Overlap(t, o->GetComponent<RectTransform>()->CanvasRect()))
            covered.push_back(path);
    }
    return covered;
}

TEST_F(HeaderTitleLayoutTest, ATitleIsDrawnOnlyClearOfItsRowAndWhereverItFits) {
    const std::string levelTitle = "Screens/LevelSelect/Header/Title";
    const std::string garageTitle = "Screens/Garage/GarageControls/Title";
    const std::vector<std::string> levelRow = {"WalletBar/Bar", "Screens/LevelSelect/Header/Hearts",
                                               "Screens/LevelSelect/Header/LifeAdButton"};
    const std::vector<std::string> garageRow = {"WalletBar/Bar", "WalletBar/PriceOverlay/Price",
                                                "Screens/Garage/GarageControls/Hearts"};
    struct Case { const char* button; std::string title; std::vector<std::string> row; };
    const std::vector<Case> screens = {{"PlayButton", levelTitle, levelRow}, {"GarageButton", garageTitle, garageRow}};
    for (const Case& c : screens) {
        ASSERT_TRUE(Tap(c.button)) << c.button;
        Seconds(1.5f);
        for (int width : {1440, 1728, 1920, 2520}) {   // 4:3, 16:10, 16:9 and 21:9 at 1080 pixels high
            Screen::width = width;
            Frames(2);
            const bool drawn = scene.Find(c.title)->GetComponent<UIText>()->enabled;
            const std::vector<std::string> covered = Covered(scene, c.title, c.row);
            if (drawn) {
                EXPECT_TRUE(covered.empty()) << c.title << " at " << width << " over " << covered.front();
            } else {
                EXPECT_FALSE(covered.empty()) << c.title << " left out at " << width << " with room for it";
            }
            if (width == 2520) {
                EXPECT_TRUE(drawn) << c.title << " at the widest screen";
            }
        }
        Screen::width = Screen::kFreshWidth;
        ASSERT_TRUE(Tap(c.button == std::string("PlayButton") ? "LevelSelectBackButton" : "GarageBackButton"));
        Seconds(1.5f);
    }
}

}  // namespace
}  // namespace mr
