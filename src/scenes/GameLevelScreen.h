#pragma once
// Screen 4, "GameLevel": the counters along the top (lives, time, fuel percent
// and bar, flags, points), the pause button top-right and the joystick
// bottom-left, the radar bottom-right (mirrored for the left hand). The panels over it are built by
// GamePanels.
#include "scenes/MainSceneParts.h"

namespace mr {

class JoystickHelper;
class Radar;
class UiFactory;

class GameLevelScreen {
public:
    // Fills screen object `screen` (number 4) and hands the counters to the level run.
    static void Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);

private:
    // The counters along the top edge.
    static void BuildCounters(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);
    // "Joystick": the background image with JoystickHelper and the handle.
    static JoystickHelper& BuildJoystick(const UiFactory& ui, GameObject& screen);
    // "Radar": the small map bottom right (bottom left for the left hand).
    static Radar& BuildRadar(const UiFactory& ui, GameObject& screen);
};

}  // namespace mr
