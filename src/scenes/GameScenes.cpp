#include "scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace mr {

void RegisterGameScenes(const ContentFolder& content) {
    // Build number 0 is the loading scene, which loads build number 1, the main scene.
    SceneManager::RegisterBuilder("Loading", [content] { return LoadingSceneSteps(content); });
    SceneManager::RegisterBuilder(MainScene::kName, [content] { return MainScene::Steps(content); });
}

const char* FirstSceneName() { return "Loading"; }

}  // namespace mr
