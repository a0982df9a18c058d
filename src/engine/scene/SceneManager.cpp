/*
 * Switches between scenes and steps the one being played. Step advances the clock, plays the
 * frame, frees the scene replaced during it and then gives a background build one step, so a
 * finished build takes over between frames.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/platform/Time.h"

namespace mr {

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder but keeps its build number.
    if (!builders.count(name)) buildOrder.push_back(name);
    builders[name] = std::move(builder);
}

std::string SceneManager::SceneName(int buildIndex) {
    return buildIndex >= 0 && size_t(buildIndex) < buildOrder.size() ? buildOrder[size_t(buildIndex)] : "";
}

SceneBuild* SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = SceneName(buildIndex);
    if (name.empty()) throw std::runtime_error("no scene with build number " + std::to_string(buildIndex));
    return LoadSceneAsync(name);
}

void SceneManager::SetActive(std::unique_ptr<Scene> scene) {
    // The old scene may be the one whose frame is calling, so it is kept until Step has left that
    // frame.
    retired = std::move(current);
    current = std::move(scene);
    if (current) current->Begin();
}

void SceneManager::LoadScene(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) throw std::runtime_error("no scene named " + name);
    SceneBuild build(name, it->second());
    build.allowSceneActivation = true;
    while (!build.readyToSwitch()) build.Advance();
    SetActive(build.TakeScene());
}

SceneBuild* SceneManager::LoadSceneAsync(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) throw std::runtime_error("no scene named " + name);
    pending = std::make_unique<SceneBuild>(name, it->second());
    return pending.get();
}

void SceneManager::Step(float realDt) {
    Time::Advance(realDt);
    if (current) current->Frame();
    retired.reset();
    if (pending) {
        pending->Advance();
        // pending remains after the handover and stays ready, so without the isDone test the next
        // frame would pass the null from TakeScene to SetActive and drop the scene being played.
        if (!pending->isDone() && pending->readyToSwitch()) {
            // The finished build stays alive until the next load, so callers may still read it.
            SetActive(pending->TakeScene());
        }
    }
}

void SceneManager::Reset() {
    pending.reset();
    retired.reset();
    current.reset();
    builders.clear();
    buildOrder.clear();
}

}  // namespace mr
