/*
 * Lays out the main menu: a backdrop, a road made of plain rectangles, the title and four buttons.
 * Each button does one thing, which is to ask the ScreenManager for another screen by its number.
 * The manager has to be in the session before this runs, because its pointer is read once at the
 * start and copied into the button callbacks.
 */
#include "scenes/MainMenuScreen.h"

#include "menus/ScreenManager.h"
#include "engine/animation/Animator.h"
#include "menus/ScreenNumbers.h"
#include "scenes/PanelAnimations.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiFactory.h"
#include "scenes/GameSession.h"

namespace mr {

void MainMenuScreen::Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    ScreenManager* screens = parts.session->screens;
    ui.Image(UiFactory::Stretched(screen, "Background"), "", UiFactory::kScreen, true);
    // A road across the screen behind the buttons: asphalt, kerbs and lane dashes.
    GameObject& road = UiFactory::Rect(screen, "Road", {0.5f, 0}, {0, 90}, {4000, 160});
    ui.Image(road, "", Color::Hex(0x1a252c));
    // The road is 160 high, so ±80 centres the kerbs on its two edges, half on the asphalt and
    // half outside.
    for (float y : {-80.f, 80.f}) ui.Image(UiFactory::Rect(road, "Kerb", {0.5f, 0.5f}, {0, y}, {4000, 10}), "",
                                              Color::Hex(0xb08a3e));
    // Dashes are 90 long and set 180 apart, so a gap is as long as a dash; i = 0 puts one in the
    // middle.
    for (int i = -20; i <= 20; ++i)
        ui.Image(UiFactory::Rect(road, "Dash", {0.5f, 0.5f}, {float(i) * 180, 0}, {90, 12}), "",
                 Color::Hex(0xd8d2c4, 0.55f));

    GameObject& title = UiFactory::Rect(screen, "Title", {0.5f, 1}, {0, -40}, {1000, 390}, {0.5f, 1});
    ui.Image(title, "ui_logo");

    GameObject& play = ui.Button(screen, "PlayButton", "PLAY", {0.5f, 0.5f}, {0, -90}, {560, 170},
                                 UiFactory::kGo, [screens] { screens->ActiveNewScreen(kLevelSelectScreen); });
    PanelAnimations::AddPulse(play);
    UiFactory::MarkRole(play, ButtonRole::Role::Main);
    ui.Button(screen, "GarageButton", "GARAGE", {0.5f, 0.5f}, {0, -290}, {480, 140}, Color::Hex(0x3b6ea5),
              [screens] { screens->ActiveNewScreen(kGarageScreen); });
    // Low in the right corner, beside the garage: up in the corner it would cover the title at 4:3.
    ui.Button(screen, "HowToPlayButton", "How to play", {1, 0}, {-250, 260}, {400, 130}, UiFactory::kBack,
              [screens] { screens->ActiveNewScreen(kHowToPlayScreen); });
    ui.IconButton(screen, "SettingsButton", "ui_gear", {0, 1}, {110, -100}, 130, UiFactory::kBack,
                  [screens] { screens->ActiveNewScreen(SettingsScreen::kNumber); });
}

}  // namespace mr
