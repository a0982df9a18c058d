#pragma once
// A scene with one button per sound of the game: a tap plays that sound once at
// full volume, so that each can be recorded and measured through the real device.
#include "engine/scene/Scene.h"

namespace mr {

class SoundBoardScene {
public:
    static constexpr const char* kName = "sound-board";   // its name on the command line

    // Registers the scene's builder with the scene manager.
    static void Register();
    // Builds the buttons, named "Sound_" and the sound's name, in a grid.
    static void Build(Scene& scene);
};

}  // namespace mr
