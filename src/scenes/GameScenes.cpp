#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace mr {

void RegisterGameScenes() {
    // Build number 0 is the loading scene, which loads build number 1, the main scene.
    SceneManager::RegisterBuilder("Loading", [] { return LoadingSceneSteps(); });
    SceneManager::RegisterBuilder(MainScene::kName, [] { return MainScene::Steps(); });
}

const char* FirstSceneName() { return "Loading"; }

}  // namespace mr
