// Buttons: the scene's actions and code-set actions kept apart; clicks only when the button can be used.
#include "SceneTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Scene actions run ahead of the code-set ones, which run in the order they were added.
// RemoveAllListeners empties the second group alone and leaves it open for new actions, so the
// last click gives "scene" and then "code 3".
TEST(UIButton, RemovingCodeSetActionsKeepsTheScenesActions) {
    Journal journal;
    UIButton button;
    button.AddSceneAction([&] { journal.push_back("scene"); });
    button.AddListener([&] { journal.push_back("code 1"); });
    button.AddListener([&] { journal.push_back("code 2"); });
    button.Click();
    EXPECT_EQ(journal, (Journal{"scene", "code 1", "code 2"}));
    journal.clear();
    button.RemoveAllListeners();
    button.AddListener([&] { journal.push_back("code 3"); });
    button.Click();
    EXPECT_EQ(journal, (Journal{"scene", "code 3"}));
}

TEST(UIButton, AnActionThatReplacesTheCodeSetActionsTakesEffectAtTheNextClick) {
    Journal journal;
    UIButton button;
    button.AddListener([&] {
        journal.push_back("first");
        // The list is emptied and refilled while a click is going through it. The click must keep
        // to the actions it started with, and keep the running one alive until it returns: "after
        // first" still runs, and "second" waits for the next click.
        button.RemoveAllListeners();
        button.AddListener([&] { journal.push_back("second"); });
    });
    button.AddListener([&] { journal.push_back("after first"); });
    button.Click();
    EXPECT_EQ(journal, (Journal{"first", "after first"}));
    button.Click();
    // The journal is not cleared between the clicks, so the second click added "second" alone.
    EXPECT_EQ(journal, (Journal{"first", "after first", "second"}));
}

class UIButtonPointerTest : public SceneTest {
protected:
    int clicks = 0;
    // Each of these three is made from the one above it, so their order must stay.
    GameObject& canvasObject = scene.CreateObject("Canvas");
    GameObject& buttonObject = canvasObject.AddChild("PlayButton");
    UIButton& button = buttonObject.AddComponent<UIButton>();
    // The base is set up first, and Begin comes last, when the canvas, the button's rectangle, its
    // image and its action are all in place.
    void SetUp() override {
        SceneTest::SetUp();
        canvasObject.AddComponent<Canvas>();
        buttonObject.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {300, 100});
        buttonObject.AddComponent<UIImage>();
        button.AddSceneAction([this] { ++clicks; });
        scene.Begin();
    }
    // A tap on the button's centre, one frame for the press and one for the release.
    void Tap() {
        Vec2 at = buttonObject.GetComponent<RectTransform>()->ScreenCentre();
        scene.pointers().Press(0, at);
        Step();
        scene.pointers().Release(0, at);
        Step();
    }
};

// Each way of blocking the button is put on and taken off again, with a tap both times. The second
// tap proves that the block, and not a missed position, stopped the first, and it leaves the
// button usable for the next case.
TEST_F(UIButtonPointerTest, ATapClicksAButtonThatCanBeUsedAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(bool)> block;   // true: make the button unusable
    };
    for (const Case& c : {Case{"not interactable", [&](bool on) { button.interactable = !on; }},
                          Case{"group not interactable",
                               [&](bool on) {
                                   // This runs twice, once to block and once to release, so the
                                   // group is added the first time and found again the second.
                                   if (!canvasObject.GetComponent<CanvasGroup>())
                                       canvasObject.AddComponent<CanvasGroup>();
                                   canvasObject.GetComponent<CanvasGroup>()->interactable = !on;
                               }},
                          Case{"button switched off", [&](bool on) { button.enabled = !on; }},
                          Case{"object switched off", [&](bool on) { buttonObject.SetActive(!on); }}}) {
        // The fixture's counter runs on through the loop, so it starts anew for each case.
        clicks = 0;
        c.block(true);
        Tap();
        EXPECT_EQ(clicks, 0) << c.what;
        c.block(false);
        Tap();
        EXPECT_EQ(clicks, 1) << c.what;
    }
}

TEST_F(UIButtonPointerTest, AButtonLooksPressedOnlyWhileAPointerHoldsIt) {
    Vec2 at = buttonObject.GetComponent<RectTransform>()->ScreenCentre();
    scene.pointers().Press(0, at);
    Step();
    EXPECT_TRUE(button.pressed());
    scene.pointers().Release(0, at);
    Step();
    EXPECT_FALSE(button.pressed());
    // The pointer is up again at this point, so the press below is a new one at the same spot, and
    // a button that is not interactable must not take it.
    button.interactable = false;
    scene.pointers().Press(0, at);
    Step();
    EXPECT_FALSE(button.pressed());
}

}  // namespace
}  // namespace mr::test
