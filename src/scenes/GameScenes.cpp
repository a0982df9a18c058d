#include "scenes/GameScenes.h"

#include "platform/SceneManager.h"

namespace mr {

void RegisterGameScenes() {
    SceneManager::RegisterBuilder("Main", [] { return std::vector<SceneBuild::Step>{}; });
}

const char* FirstSceneName() { return "Main"; }

}  // namespace mr
