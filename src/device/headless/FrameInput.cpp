/*
 * Feeds a frame's script events before stepping the held keys, so a key the script presses counts
 * in that same frame.
 */
#include "device/headless/FrameInput.h"

#include "engine/scene/SceneManager.h"
#include "engine/platform/Time.h"

namespace mr {

bool FrameInput::BeforeFrame(std::string& error) {
    Scene* scene = SceneManager::active();
    if (script && !script->Feed(scene, keys, Time::realtimeSinceStartup, error)) return false;
    if (scene) keys.Step(*scene);
    return true;
}

}  // namespace mr
