/*
 * Plays the game by stepping the scene manager with a fixed frame time, while the autopilot object
 * in each built scene does the playing. The player and the scene manager are process-wide, so
 * construction and destruction both reset shared state, and two sessions alive at once would
 * disturb each other.
 */
#include "autopilot/AutopilotSession.h"

#include <filesystem>

#include "autopilot/AutopilotBehaviour.h"
#include "play/LevelManager.h"
#include "engine/platform/AdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "play/GameManager.h"
#include "scenes/GameScenes.h"

namespace mr {

namespace {
// What a fresh process starts with, for the statics a previous session in this process left behind.
void FreshProcessState() {
    SceneManager::Reset();
    Time::Reset();
    AdService::SetCurrent(nullptr);
}
}  // namespace

AutopilotSession::AutopilotSession(const Options& o) : options(o) {
    FreshProcessState();
    std::error_code ignored;
    std::filesystem::create_directories(options.dataDir, ignored);
    Storage::SetDataDirectory(options.dataDir);
    Random::Seed(options.seed);
    // The player is a static, so assigning a new one drops an earlier session's journal and
    // settings.
    AutopilotBehaviour::Shared() = AutopilotPlayer{};
    RegisterGameScenes();
    AutopilotBehaviour::InstallInEveryScene();
    SceneManager::LoadScene(FirstSceneName());
}

AutopilotSession::~AutopilotSession() { FreshProcessState(); }

AutopilotPlayer& AutopilotSession::pilot() { return AutopilotBehaviour::Shared(); }

void AutopilotSession::Step() {
    SceneManager::Step(options.dt);
    AudioSource::DrainOneShots();
    ++stepped;
}

// The limit counts frames over the whole session: with maxFrames 150 and 100 already stepped, this
// call runs at most 50.
long AutopilotSession::Run(const std::function<bool()>& stop) {
    const long start = stepped;
    while (stepped < options.maxFrames && !pilot().finished() && !(stop && stop())) Step();
    return stepped - start;
}

}  // namespace mr
