#pragma once
// The scene the game opens on: title, shuffled hints with pictures, a
// progress bar and the double-tap invitation, while the main scene is built.
#include <vector>

#include "engine/scene/SceneBuild.h"
#include "scenes/ContentFolder.h"

namespace mr {

// The steps that build the loading scene, its hints from `content`.
std::vector<SceneBuild::Step> LoadingSceneSteps(const ContentFolder& content = ContentFolder::Shipped());

}  // namespace mr
