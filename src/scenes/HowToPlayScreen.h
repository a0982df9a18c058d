#pragma once
// Screen 1, a plain screen: the game's hints with their pictures, the keys and
// gamepad buttons, and a way back.
#include "scenes/MainSceneParts.h"

namespace mr {

class UiFactory;

class HowToPlayScreen {
public:
    // Fills screen object `screen` (number 1) from the content's hints.json.
    static void Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);
};

}  // namespace mr
