// Puts the autopilot into every scene the game builds.
#include "autopilot/AutopilotBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace mr {

namespace {
// The last build step of a scene: the object that carries the autopilot.
void AddDriver(Scene& scene) {
    scene.CreateObject("Autopilot").AddComponent<AutopilotBehaviour>();
}
}  // namespace

void AutopilotBehaviour::InstallInEveryScene(bool driveOnly) {
    Shared().driveOnly = driveOnly;
    SceneManager::RegisterBuilder("Loading", [] {
        auto steps = LoadingSceneSteps();
        steps.push_back(AddDriver);
        return steps;
    });
    SceneManager::RegisterBuilder(MainScene::kName, [] {
        auto steps = MainScene::Steps();
        steps.push_back(AddDriver);
        return steps;
    });
}

}  // namespace mr
