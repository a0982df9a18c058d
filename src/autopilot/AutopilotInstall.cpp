// Puts the autopilot into every scene the game builds.
#include "autopilot/AutopilotBehaviour.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#if __has_include("scenes/Autopilot.h")
#include "scenes/Autopilot.h"
#define MAZERALLY_SCENE_PILOT 1
#endif

namespace mr {

namespace {
// The last build step of a scene: the object that carries the autopilot. The main scene's own
// simple pilot (for scripted runs) is switched off, so that one autopilot holds the joystick.
void AddDriver(Scene& scene) {
#ifdef MAZERALLY_SCENE_PILOT
    for (auto& root : scene.Roots())
        if (auto* other = root->GetComponentInChildren<Autopilot>(true)) other->SetEnabled(false);
#endif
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
