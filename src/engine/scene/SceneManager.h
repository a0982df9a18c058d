#pragma once
// The game loop's owner of scenes: the scene being played, scene builders by
// name, and the background build of the next scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuild.h"

namespace mr {

class SceneManager {
public:
    using Builder = std::function<std::vector<SceneBuild::Step>()>;

    // Registers how a scene of this name is built, as a list of steps.
    static void RegisterBuilder(const std::string& name, Builder builder);
    // Builds a scene at once and makes it the scene being played.
    static void LoadScene(const std::string& name);
    // Starts building a scene in steps across frames; the switch waits for allowSceneActivation.
    static SceneBuild* LoadSceneAsync(const std::string& name);
    // The same by build number: the order in which the builders were registered, from 0.
    static SceneBuild* LoadSceneAsync(int buildIndex);
    // Name of the scene with this build number ("" when none).
    static std::string SceneName(int buildIndex);
    // The scene being played (nullptr before the first).
    static Scene* active() { return current.get(); }
    // Replaces the scene being played (takes ownership) and starts it.
    static void SetActive(std::unique_ptr<Scene> scene);

    // One frame of the game: advance the clock, play the frame, go on with a background build.
    static void Step(float realDt);
    // Drops every scene and builder (tests, shutdown).
    static void Reset();

private:
    static inline std::unique_ptr<Scene> current;
    static inline std::unique_ptr<Scene> retired;   // kept until the frame that replaced it ends
    static inline std::unique_ptr<SceneBuild> pending;
    static inline std::map<std::string, Builder> builders;
    static inline std::vector<std::string> buildOrder;   // names by build number
};

}  // namespace mr
