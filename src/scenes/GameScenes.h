#pragma once
// The game's scenes: registers their builders with the scene manager.
#include "scenes/ContentFolder.h"

namespace mr {

// Registers the builders of the game's scenes ("Loading" and "Main"), which read `content`.
void RegisterGameScenes(const ContentFolder& content = ContentFolder::Shipped());
// Name of the scene the game opens on.
const char* FirstSceneName();

}  // namespace mr
