#include "scenes/GameLevelScreen.h"

#include "play/LevelManager.h"
#include "menus/HandedLayout.h"
#include "play/GameManager.h"
#include "play/CameraController.h"
#include "play/JoystickHelper.h"
#include "play/Radar.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameSession.h"
#include "scenes/UiFactory.h"

namespace mr {

namespace {
constexpr float kBarHeight = 124;
constexpr float kCanvasHeight = 1080;   // the canvas is laid out for this height
constexpr float kCounterFont = 60;
constexpr float kIcon = 76;
constexpr float kJoystick = 330;
constexpr float kHandle = 140;
constexpr Vec2 kRadar{380, 280};       // the radar's frame; the map fits inside keeping its shape
constexpr float kLeftHandRoom = 140;   // the left counters' move right for the pause button top left
constexpr float kPauseRoom = 120;      // the right counters' move into the place the pause button leaves

// An icon and its counter text, anchored at the top-left (x >= 0) or top-right (x < 0) corner.
UIText& Counter(const UiFactory& ui, GameObject& bar, const std::string& name, const std::string& icon, float x,
                float textWidth) {
    // The sign of x picks the side as well as the distance: 60 lies 60 units in from the left
    // edge, -660 lies 660 units in from the right edge.
    Vec2 anchor{x < 0 ? 1.f : 0.f, 0.5f};
    ui.Icon(bar, name + "Icon", icon, anchor, {x, 0}, kIcon);
    // The left-middle pivot makes the text grow to the right from half an icon plus 12 units past
    // x: for x = 60 it starts at 60 + 38 + 12 = 110.
    GameObject& text = UiFactory::Rect(bar, name, anchor, {x + kIcon / 2 + 12, 0}, {textWidth, 90}, {0, 0.5f});
    return UiFactory::Text(text, "", kCounterFont, true, UIText::Align::Left);
}
}  // namespace

void GameLevelScreen::Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    BuildCounters(parts, ui, screen);
    parts.session->joystick = &BuildJoystick(ui, screen);
    Radar& radar = BuildRadar(ui, screen);
    radar.levelManager = parts.session->level;
    radar.playerSettings = parts.session->settings;
    GameManager* game = parts.session->game;
    GameObject& pause = ui.IconButton(screen, "PauseButton", "ui_pause", {1, 1}, {-90, -kBarHeight / 2}, 120,
                                      UiFactory::kBack, [game] { game->PauseGame(); });
    // For the left hand the joystick goes bottom right, the pause button top left and the counters
    // there make room for it.
    auto& hand = screen.AddComponent<HandedLayout>();
    hand.playerSettings = parts.session->settings;
    hand.Mirror(*screen.Find("Joystick")->GetComponent<RectTransform>());
    hand.Mirror(*pause.GetComponent<RectTransform>());
    hand.Mirror(*screen.Find("Radar")->GetComponent<RectTransform>());
    GameObject& bar = *screen.Find("Counters");
    for (const char* name : {"LivesTextIcon", "LivesText", "TimeTextIcon", "TimeText", "FuelIcon", "FuelBar"})
        hand.Shift(*bar.Find(name)->GetComponent<RectTransform>(), {kLeftHandRoom, 0});
    for (const char* name : {"FlagsCountTextIcon", "FlagsCountText", "PointsCountTextIcon", "PointsCountText"})
        hand.Shift(*bar.Find(name)->GetComponent<RectTransform>(), {kPauseRoom, 0});
}

void GameLevelScreen::BuildCounters(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    LevelManager& run = *parts.session->level;
    GameObject& bar = screen.AddChild("Counters");
    auto& rt = bar.AddComponent<RectTransform>();
    rt.Set({0.5f, 1}, {0, 0}, {0, kBarHeight}, {0.5f, 1});
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    // A solid band: what lies under it is out of view, and the camera centres the car below it.
    ui.Image(bar, "", Color::Hex(0x0b1216));
    if (parts.session->camera) parts.session->camera->topBand = kBarHeight / kCanvasHeight;

    run.LivesText = &Counter(ui, bar, "LivesText", "ui_heart_full", 60, 110);
    run.TimeText = &Counter(ui, bar, "TimeText", "ui_clock", 240, 130);
    ui.Icon(bar, "FuelIcon", "ui_fuel", {0, 0.5f}, {440, 0}, kIcon);
    GameObject& fuelBack = UiFactory::Rect(bar, "FuelBar", {0, 0.5f}, {490, 0}, {220, 56}, {0, 0.5f});
    ui.Image(fuelBack, "ui_bar", Color::Hex(0x0b1216, 0.85f));
    GameObject& fill = UiFactory::Rect(fuelBack, "FuelSlider", {0.5f, 0.5f}, {0, 0}, {208, 44});
    UIImage& fillImage = ui.Image(fill, "ui_white", Color::Hex(0xe0513a));
    fillImage.type = UIImage::Type::Filled;
    fillImage.preserveAspect = false;
    run.FuelSlider = &fillImage;
    run.fuelPercentText = &UiFactory::Text(UiFactory::Stretched(fuelBack, "FuelProcentText"), "", 44);

    run.FlagsCountText = &Counter(ui, bar, "FlagsCountText", "ui_flag", -660, 200);
    run.PointsCountText = &Counter(ui, bar, "PointsCountText", "ui_star", -370, 170);
}

JoystickHelper& GameLevelScreen::BuildJoystick(const UiFactory& ui, GameObject& screen) {
    GameObject& joystick = UiFactory::Rect(screen, "Joystick", {0, 0}, {60 + kJoystick / 2, 60 + kJoystick / 2},
                                           {kJoystick, kJoystick});
    UIImage& background = ui.Image(joystick, "ui_joystick_bg", Color::White(), true);
    GameObject& handle = UiFactory::Rect(joystick, "Handle", {0.5f, 0.5f}, {0, 0}, {kHandle, kHandle});
    UIImage& handleImage = ui.Image(handle, "ui_joystick_handle");
    auto& helper = joystick.AddComponent<JoystickHelper>();
    helper.joystickBG = &background;
    helper.joystick = &handleImage;
    return helper;
}

Radar& GameLevelScreen::BuildRadar(const UiFactory& ui, GameObject& screen) {
    GameObject& radar = UiFactory::Rect(screen, "Radar", {1, 0}, {-40 - kRadar.x / 2, 40 + kRadar.y / 2}, kRadar);
    GameObject& map = UiFactory::Stretched(radar, "Map");
    UIImage& image = ui.Image(map, "");
    image.preserveAspect = true;
    map.SetActive(false);
    auto& radarMap = radar.AddComponent<Radar>();
    radarMap.map = &image;
    return radarMap;
}

}  // namespace mr
