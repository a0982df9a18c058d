#pragma once
// The scene the game opens on: title, shuffled hints with pictures, a
// progress bar and the double-tap invitation, while the main scene is built.
#include <vector>

#include "engine/SceneBuild.h"

namespace mr {

// The steps that build the loading scene.
std::vector<SceneBuild::Step> LoadingSceneSteps();

}  // namespace mr
