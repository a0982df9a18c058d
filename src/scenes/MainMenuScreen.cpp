#include "scenes/MainMenuScreen.h"

#include "menus/ScreenManager.h"
#include "platform/Animator.h"
#include "scenes/PanelAnimations.h"
#include "scenes/UiFactory.h"

namespace mr {

namespace {
constexpr int kHowToPlayScreen = 1;
constexpr int kGarageScreen = 2;
constexpr int kLevelSelectScreen = 3;
}  // namespace

void MainMenuScreen::Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    ScreenManager* screens = parts.screenManager;
    ui.Image(UiFactory::Stretched(screen, "Background"), "", UiFactory::kScreen, true);
    GameObject& stripe = UiFactory::Rect(screen, "RoadStripe", {0.5f, 0.5f}, {0, -250}, {4000, 300});
    ui.Image(stripe, "", Color::Hex(0x1a252c));

    GameObject& title = UiFactory::Rect(screen, "Title", {0.5f, 1}, {0, -40}, {1000, 390}, {0.5f, 1});
    ui.Image(title, "ui_logo");

    GameObject& play = ui.Button(screen, "PlayButton", "PLAY", {0.5f, 0.5f}, {0, -170}, {560, 170},
                                 UiFactory::kGo, [screens] { screens->ActiveNewScreen(kLevelSelectScreen); });
    play.AddComponent<Animator>().controller = PanelAnimations::Pulse();
    ui.Button(screen, "GarageButton", "GARAGE", {0.5f, 0.5f}, {0, -370}, {480, 140}, Color::Hex(0x3b6ea5),
              [screens] { screens->ActiveNewScreen(kGarageScreen); });
    ui.Button(screen, "HowToPlayButton", "How to play", {1, 0}, {-250, 110}, {400, 130}, UiFactory::kBack,
              [screens] { screens->ActiveNewScreen(kHowToPlayScreen); });
}

}  // namespace mr
