/*
 * Runs a scene load as a frame-by-frame routine that writes the progress into loadText until the
 * operation is done.
 */
#include "menus/AsyncLoadScene.h"

#include <cmath>
#include <string>

#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIText.h"

namespace mr {

Routine AsyncLoadScene::LoadScene(int _loadSceneId) {
    co_await WaitFrame();
    asyncOperation = SceneManager::LoadSceneAsync(_loadSceneId);
    asyncOperation->allowSceneActivation = true;
    // Progress is divided by 0.9 before it is shown, so 0.45 reads as 50%.
    while (!asyncOperation->isDone()) {
        // Halves round away from zero, as the percentage format does.
        long percent = std::lround(double(asyncOperation->progress()) / 0.9 * 100.0);
        if (loadText) loadText->text = "Loading.. " + std::to_string(percent) + "%";
        co_await WaitFrame();
    }
}

}  // namespace mr
