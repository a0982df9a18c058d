#pragma once
// Screen 0, the main menu: the title, PlayButton (to the level selection),
// GarageButton (to the garage), the way to the how-to-play screen and the
// gear of the settings (SettingsButton).
#include "scenes/MainSceneParts.h"

namespace mr {

class UiFactory;

class MainMenuScreen {
public:
    // Fills screen object `screen` (number 0).
    static void Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);
};

}  // namespace mr
