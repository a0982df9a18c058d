#pragma once
// Screen 5, a plain screen: the music and sound volumes, the switches for the
// left hand, vibration, full screen and the radar, and the reset of the
// progress behind its confirmation. The pause menu opens it over the level.
#include "menus/ScreenNumbers.h"
#include "scenes/MainSceneParts.h"

namespace mr {

class SettingsMenu;
class UiFactory;
class PlayerSettings;
class VolumeSlider;

class SettingsScreen {
public:
    static constexpr int kNumber = kSettingsScreen;   // its screen number

    // Fills screen object `screen` and returns its behaviour.
    static SettingsMenu& Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);

private:
    // A labelled volume slider named `name` at height `y` of `window`; `music` chooses the volume it sets.
    static VolumeSlider& Slider(const UiFactory& ui, GameObject& window, const std::string& name,
                                const std::string& label, float y, bool music,
                                PlayerSettings& settings);
    // "ResetConfirmPanel": what a reset loses, ResetConfirmButton and ResetKeepButton.
    static void BuildResetPanel(MainSceneParts& parts, const UiFactory& ui, GameObject& screen, SettingsMenu& menu);
};

}  // namespace mr
