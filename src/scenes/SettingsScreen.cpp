/*
 * Builds the settings screen as a tree of interface objects and ties it to one SettingsMenu. Build
 * first copies the session's managers into the menu, then makes the two volume sliders, the
 * switches, the back and reset buttons, and last the confirmation panel. Buttons call the menu
 * through a captured pointer, while the sliders write straight into the shared PlayerSettings. In
 * return the menu is given pointers to the captions, images, sliders and animator made here, so it
 * depends on these objects living as long as it does.
 */
#include "scenes/SettingsScreen.h"

#include "menus/SettingsMenu.h"
#include "menus/VolumeSlider.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameContent.h"
#include "scenes/PanelFactory.h"
#include "scenes/UiFactory.h"
#include "scenes/GameSession.h"

namespace mr {

namespace {
constexpr float kColumn = 330;          // the columns' distance from the window's centre
constexpr Vec2 kSwitch{560, 120};       // a switch button
constexpr float kBar = 520;             // a slider's length
constexpr Color kReset = Color::Hex(0xc0483a);
// The confirmation shows this text as it stands, so it must be kept in step with what a reset
// really clears. The two literals join into one string, which is why the first ends with a space.
constexpr const char* kLost =
    "All tokens and lives, every car, colour, horn, spoiler, window and plate bought, the fuel in the "
    "tanks, every level completed and its stars and best times are lost. The tips are shown again. The settings stay.";

// The switches in the order SettingsMenu::switches holds them.
struct SwitchRow {
    const char* name;
    const char* label;
    // Names a field of the choices, not a value, so the table can be constant and serve whichever
    // PlayerSettings object is in use.
    bool PlayerSettings::Choices::*choice;
};
// A row's index is also its index in menu.switches and the number passed to Flip. Four rows fill
// the window: a fifth would be centred at -350, below the window's lower edge at -310.
constexpr SwitchRow kSwitches[] = {
    {"LeftHandedSwitch", "Left-handed", &PlayerSettings::Choices::leftHanded},
    {"FullScreenSwitch", "Full screen", &PlayerSettings::Choices::fullScreen},
    {"RadarSwitch", "Radar", &PlayerSettings::Choices::radar},
    {"VibrationSwitch", "Vibration", &PlayerSettings::Choices::vibration},   // last: hidden leaves no gap
};
}  // namespace

SettingsMenu& SettingsScreen::Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    auto& menu = screen.AddComponent<SettingsMenu>();
    menu.records = parts.session->records;
    menu.screens = parts.session->screens;
    menu.playerSettings = parts.session->settings;
    menu.wallet = parts.session->wallet;
    menu.carRecords = parts.session->cars;
    menu.progress = parts.session->progress;
    // The empty name gives a plain coloured rectangle. It takes input, so a press beside the
    // buttons lands on the background.
    ui.Image(UiFactory::Stretched(screen, "Background"), "", UiFactory::kScreen, true);
    UiFactory::Text(UiFactory::Rect(screen, "Title", {0.5f, 1}, {0, -110}, {1400, 120}), "Settings", 84, true,
                    UIText::Align::Center, UiFactory::kAccent);
    GameObject& window = UiFactory::Rect(screen, "Window", {0.5f, 0.5f}, {0, -10}, {1500, 620});
    ui.PanelImage(window, UiFactory::kPanel);

    // Dereferenced here, so the session must already hold its settings when Build runs.
    PlayerSettings& settings = *parts.session->settings;
    menu.music = &Slider(ui, window, "MusicSlider", "Music", 150, true, settings);
    menu.sound = &Slider(ui, window, "SoundSlider", "Sound", -90, false, settings);

    SettingsMenu* self = &menu;
    float y = 210;
    // The rows go down from 210 in steps of 140: 210, 70, -70 and -210.
    for (size_t i = 0; i < std::size(kSwitches); ++i, y -= 140) {
        // Each action copies its own i, so the second button calls Flip(1) however far the loop
        // has gone since.
        GameObject& button = ui.Button(window, kSwitches[i].name, kSwitches[i].label, {0.5f, 0.5f}, {kColumn, y},
                                       kSwitch, Color::Hex(0x3b6ea5), [self, i] { self->Flip(i); });
        // UiFactory::Button makes the "Caption" child only for a non-empty caption, so each row
        // needs a label for this lookup to work.
        menu.switches.push_back({button.Find("Caption")->GetComponent<UIText>(), kSwitches[i].label,
                                 kSwitches[i].choice, button.GetComponent<UIImage>()});
        // Found by its setting and not by its index, so reordering the table still hides the right
        // button.
        if (kSwitches[i].choice == &PlayerSettings::Choices::vibration) menu.vibrationRow = &button;
    }

    GameObject& back = ui.Button(screen, "SettingsBackButton", "Back", {0, 0}, {230, 110}, {340, 130},
                                 UiFactory::kBack, [self] { self->Back(); });
    // The two calls add up on one ButtonRole: this button is both the main one and the way back.
    UiFactory::MarkRole(back, ButtonRole::Role::Main);
    UiFactory::MarkRole(back, ButtonRole::Role::Back);
    ui.Button(screen, "ResetProgressButton", "Reset progress", {1, 0}, {-300, 110}, {460, 130}, kReset,
              [self] { self->AskReset(); });
    BuildResetPanel(parts, ui, screen, menu);
    return menu;
}

VolumeSlider& SettingsScreen::Slider(const UiFactory& ui, GameObject& window, const std::string& name,
                                     const std::string& label, float y, bool music, PlayerSettings& settings) {
    UiFactory::Text(UiFactory::Rect(window, name + "Label", {0.5f, 0.5f}, {-kColumn, y + 70}, {kBar, 80}), label, 56,
                    true, UIText::Align::Left);
    // The slider takes presses on a band as tall as a button; the track drawn in it is thinner.
    GameObject& bar = UiFactory::Rect(window, name, {0.5f, 0.5f}, {-kColumn, y - 20}, {kBar, 120});
    ui.Image(bar, "", Color::Clear(), true);
    GameObject& track = UiFactory::Rect(bar, "Track", {0.5f, 0.5f}, {0, 0}, {kBar, 56});
    ui.Image(track, "ui_bar", Color::Hex(0x0b1216, 0.85f));
    // Twelve units less than the track both ways, which leaves a dark border of 6 on each side.
    GameObject& fill = UiFactory::Rect(track, "Fill", {0.5f, 0.5f}, {0, 0}, {kBar - 12, 44});
    UIImage& fillImage = ui.Image(fill, "ui_white", UiFactory::kAccent);
    // Set after ui.Image, which chooses the type and the aspect from the sprite. With its aspect
    // kept, the picture would not stretch over the whole 508 x 44 bar.
    fillImage.type = UIImage::Type::Filled;
    fillImage.preserveAspect = false;
    GameObject& knob = UiFactory::Rect(bar, "Knob", {0.5f, 0.5f}, {0, 0}, {92, 92});
    ui.Image(knob, "ui_button_round", UiFactory::kInk);
    auto& slider = bar.AddComponent<VolumeSlider>();
    slider.reading = &UiFactory::Text(UiFactory::Rect(window, name + "Value", {0.5f, 0.5f}, {-kColumn, y + 70}, {kBar, 80}),
                                      "", 56, true, UIText::Align::Right);
    slider.fill = &fillImage;
    slider.knob = knob.GetComponent<RectTransform>();
    // The two actions below run long after this call, so they hold a pointer to the settings
    // object, which must outlive the slider.
    PlayerSettings* chosen = &settings;
    // Each change is applied at once, so it takes effect during a drag; Saved waits for the
    // release below and is not called for every small move.
    slider.changed = [music, chosen](float v) {
        (music ? chosen->choices.musicVolume : chosen->choices.soundVolume) = v;
        chosen->Apply();
    };
    slider.released = [chosen] { chosen->Saved(); };
    return slider;
}

// Leaves the panel's animator in menu.confirmReset, the menu's handle on the panel. Both of its
// buttons act through the menu, so no progress is touched here.
void SettingsScreen::BuildResetPanel(MainSceneParts& parts, const UiFactory& ui, GameObject& screen,
                                     SettingsMenu& menu) {
    PanelFactory panels(ui, parts.content->panelSeconds);
    GameObject& panel = panels.Panel(screen, "ResetConfirmPanel", {1200, 640});
    GameObject& window = PanelFactory::Window(panel);
    UiFactory::Text(UiFactory::Rect(window, "Title", {0.5f, 1}, {0, -90}, {900, 110}), "Reset progress?", 76, true,
                    UIText::Align::Center, Color::Hex(0xff8a65));
    UiFactory::Text(UiFactory::Rect(window, "Lost", {0.5f, 0.5f}, {0, 40}, {1050, 260}), kLost, 44, false);
    SettingsMenu* self = &menu;
    ui.Button(window, "ResetConfirmButton", "Reset", {0.5f, 0}, {-240, 110}, {400, 130}, kReset,
              [self] { self->ResetProgress(); });
    // Enter and the pad keep the progress: the reset itself takes a press on its own button.
    GameObject& keep = ui.Button(window, "ResetKeepButton", "Keep", {0.5f, 0}, {240, 110}, {400, 130},
                                 UiFactory::kGo, [self] { self->KeepProgress(); });
    UiFactory::MarkRole(keep, ButtonRole::Role::Main);
    UiFactory::MarkRole(keep, ButtonRole::Role::Back);
    menu.confirmReset = &PanelFactory::AnimatorOf(panel);
}

}  // namespace mr
