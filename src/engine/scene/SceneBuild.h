#pragma once
// Building a scene in steps across frames: progress runs to 0.9 and stops there
// while the switch to the new scene is held back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace mr {

class SceneBuild {
public:
    using Step = std::function<void(Scene&)>;

    SceneBuild(std::string sceneName, std::vector<Step> steps);

    bool allowSceneActivation = false;   // hold the switch until set

    // Runs the next step (one per frame).
    void Advance();
    // Done fraction: steps done / steps × 0.9, then 1 once the scene is handed over.
    float progress() const;
    // All steps done and the switch allowed.
    bool readyToSwitch() const { return next >= steps.size() && allowSceneActivation; }
    bool isDone() const { return handedOver; }
    // The built scene, once ready to switch (nullptr before).
    std::unique_ptr<Scene> TakeScene();

private:
    std::unique_ptr<Scene> scene;
    std::vector<Step> steps;
    size_t next = 0;
    bool handedOver = false;
};

}  // namespace mr
