#pragma once
// The settings screen: shows the player's settings and changes them at once
// (sliders for the volumes, switches for the rest), and resets the progress
// after a confirmation. Reached from the main menu through the screen
// navigation, or opened over a paused level.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "save/PlayerSettings.h"

namespace mr {

class Animator;
class CarRecords;
class LevelRecords;
class LevelProgress;
class PlayerWallet;
class ScreenManager;
class UIImage;
class UIText;
class VolumeSlider;

class SettingsMenu : public Cloneable<SettingsMenu, Behaviour> {
public:
    // A switch of the screen: its caption and the choice it flips.
    struct Switch {
        UIText* caption = nullptr;               // "<label>: On" or "<label>: Off"
        std::string label;                       // what the switch is for
        bool PlayerSettings::Choices::*choice;   // the choice it flips
        UIImage* body = nullptr;                 // the button's picture: green while on, grey while off
    };

    static constexpr Color kSwitchOn = Color::Hex(0x2a7441);    // a switch that is on
    static constexpr Color kSwitchOff = Color::Hex(0x59616b);   // a switch that is off

    ScreenManager* screens = nullptr;      // the navigation, for the way back to the main menu
    PlayerSettings* playerSettings = nullptr;   // the settings shown and changed
    PlayerWallet* wallet = nullptr;                // reset with the progress
    CarRecords* carRecords = nullptr;          // reset with the progress
    LevelProgress* progress = nullptr;     // reset with the progress
    VolumeSlider* music = nullptr;         // the music volume
    VolumeSlider* sound = nullptr;         // the sound volume
    std::vector<Switch> switches;          // left hand, full screen, radar, vibration
    GameObject* vibrationRow = nullptr;    // hidden where the device cannot vibrate
    Animator* confirmReset = nullptr;      // the confirmation panel of the reset
    LevelRecords* records = nullptr;       // the best results, forgotten by the reset too
    std::function<void()> leaveLevel;      // after a reset over a paused level: out of it to the main menu,
                                           // its run's fuel not saved (set by the scene)

    static constexpr int kMainMenuScreen = 0;   // where Back leads from the main menu's way in

    // Shows the screen over the paused level; Back then closes it again.
    void OpenOverLevel();
    // Back to where the screen was opened from.
    void Back();
    // Flips switch `index` and shows it.
    void Flip(size_t index);
    // Opens the reset confirmation.
    void AskReset();
    // The confirmed reset: the save files back to their first-run state; over a paused level, which may now
    // be locked, the player is taken out of it to the main menu.
    void ResetProgress();
    // Closes the reset confirmation, nothing changed.
    void KeepProgress();
    // Shows the settings in use.
    void Refresh();
    // Whether the screen is shown over a paused level.
    bool overLevel() const { return openedOverLevel; }

protected:
    void OnEnable() override;   // shows the settings in use
    void LateUpdate() override; // keeps showing them (full screen can change by itself)

private:
    bool openedOverLevel = false;   // opened from the pause menu
};

}  // namespace mr
