#pragma once
// The game's scenes: registers their builders with the scene manager.

namespace mr {

// Registers the builders of the game's scenes ("Main", and the loading scene once it exists).
void RegisterGameScenes();
// Name of the scene the game opens on.
const char* FirstSceneName();

}  // namespace mr
