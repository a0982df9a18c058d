/*
 * Runs a list of build steps on a scene it owns, one per call, then hands the scene over once.
 */
#include "engine/scene/SceneBuild.h"

namespace mr {

SceneBuild::SceneBuild(std::string sceneName, std::vector<Step> s)
    : scene(std::make_unique<Scene>(std::move(sceneName))), steps(std::move(s)) {}

void SceneBuild::Advance() {
    if (next < steps.size()) steps[next++](*scene);
}

float SceneBuild::progress() const {
    if (handedOver) return 1;
    if (steps.empty()) return 0.9f;
    // With two of four steps done this gives 0.9 × 2 / 4 = 0.45.
    return 0.9f * float(next) / float(steps.size());
}

std::unique_ptr<Scene> SceneBuild::TakeScene() {
    if (!readyToSwitch() || handedOver) return nullptr;
    handedOver = true;
    return std::move(scene);
}

}  // namespace mr
