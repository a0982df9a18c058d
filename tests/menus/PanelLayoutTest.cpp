// The level screen's panels in the real main scene: every button stands well
// inside its panel's window, not on or over its edge.
#include <gtest/gtest.h>

#include <functional>

#include "support/MainSceneWorld.h"
#include "engine/ui/UIButton.h"

namespace mr {
namespace {

// Measures the buttons of four panels against their windows. The buttons are gathered from each
// window's whole subtree, and each one's canvas rectangle is compared with the window's on all
// four sides.
class PanelLayoutTest : public test::MainSceneWorld {};

// Every object below `root` that carries a button.
std::vector<GameObject*> ButtonsBelow(GameObject& root) {
    std::vector<GameObject*> found;
    // A std::function, because the lambda has to call itself to go down the tree.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (o.GetComponent<UIButton>()) found.push_back(&o);
        for (int i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i));
    };
    walk(root);
    return found;
}

TEST_F(PanelLayoutTest, EveryButtonOfAPanelStandsInsideItsWindowWithAMargin) {
    constexpr float kMargin = 20;
    for (const char* panel : {"WinPanel", "GameOverPanel", "PauseMenu", "TutorialPanel"}) {
        std::vector<GameObject*> holders = scene.FindAll(panel);
        ASSERT_EQ(holders.size(), 1u) << panel;
        GameObject* window = holders[0]->FindPath("Body/Window");
        ASSERT_NE(window, nullptr) << panel;
        Rect w = window->GetComponent<RectTransform>()->CanvasRect();
        std::vector<GameObject*> buttons = ButtonsBelow(*window);
        // Without this a window with no buttons would pass, as the loop would check nothing.
        ASSERT_FALSE(buttons.empty()) << panel;
        for (GameObject* button : buttons) {
            Rect b = button->GetComponent<RectTransform>()->CanvasRect();
            EXPECT_GE(b.x - w.x, kMargin) << panel << " " << button->name << " at the left edge";
            // Right edge minus right edge: a window from 100 to 500 and a button from 350 to 490
            // leave 10, less than the margin of 20, and fail.
            EXPECT_GE(w.x + w.width - (b.x + b.width), kMargin) << panel << " " << button->name << " at the right edge";
            EXPECT_GE(b.y - w.y, kMargin) << panel << " " << button->name << " at the bottom edge";
            EXPECT_GE(w.y + w.height - (b.y + b.height), kMargin) << panel << " " << button->name << " at the top edge";
        }
    }
}

}  // namespace
}  // namespace mr
