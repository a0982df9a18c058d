// The game played headless by the autopilot in this process: how many frames per second the
// whole game steps while a level is driven (goal: at least 20,000), and whether a frame costs
// more after all 60 levels have been played (goal: within 10 % of the first level's, memory too).
// Frame rates count processor time, so that other work on the machine does not show in them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "PlayedLevel.h"
#include "autopilot/AutopilotBehaviour.h"
#include "autopilot/AutopilotSession.h"
#include "device/headless/FrameInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "play/LevelManager.h"
#include "scenes/GameSession.h"

namespace {

// Processor time of this process: the shared machine's load moves wall time far more than this.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

constexpr double kFpsGoal = 20000;
constexpr double kGrowthGoal = 1.10;
constexpr long kMeasuredFrames = 1200;   // 20 seconds of driving on the first level
constexpr long kMaxFrames = 60L * 60 * 150;   // 150 minutes of game time at most

// Resident memory of this process now, in MB.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

// A fresh, empty data directory of this name.
std::string FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// One frame as the game's driver runs it: the input side (script, held keys), then the frame.
void GameFrame(mr::AutopilotSession& session) {
    static mr::FrameInput input(nullptr);
    std::string error;
    input.BeforeFrame(error);
    session.Step();
}

// Frames as the game's driver runs them until `stop` holds or the autopilot has finished.
void PlayUntil(mr::AutopilotSession& session, const std::function<bool()>& stop) {
    while (session.frames() < kMaxFrames && !session.pilot().finished() && !(stop && stop())) GameFrame(session);
}

// The autopilot is driving the first level.
bool DrivingFirstLevel(mr::AutopilotSession& session) {
    const mr::GameSession* game = session.pilot().gameSession();
    const mr::LevelManager* level = game ? game->level : nullptr;
    return session.pilot().phase() == "drive" && level && level->currentLevel == 0;
}

// Frames per second of a stretch of driving: over the whole stretch, and at its median frame's cost.
struct DrivingSpeed {
    double fps = 0;         // frames / their processor time
    double medianFps = 0;   // 1 / the median frame's processor time: the odd frame stretched by the
                            // rest of a busy machine does not move it
    double walked = 0;      // components the last frame walked (the figure the machine's load cannot move)
};

// Steps until the autopilot drives the first level, then times up to `frames` frames of that
// driving one by one (zeros when it never drove there).
DrivingSpeed FirstLevelSpeed(mr::AutopilotSession& session, long frames) {
    PlayUntil(session, [&] { return DrivingFirstLevel(session); });
    std::vector<double> costs;
    double total = 0;
    while (long(costs.size()) < frames && DrivingFirstLevel(session)) {
        const double started = CpuSeconds();
        GameFrame(session);
        costs.push_back(CpuSeconds() - started);
        total += costs.back();
    }
    DrivingSpeed speed;
    if (const mr::Scene* scene = mr::SceneManager::active()) speed.walked = double(scene->FrameWalkSize());
    if (costs.empty() || total <= 0) return speed;
    speed.fps = double(costs.size()) / total;
    std::nth_element(costs.begin(), costs.begin() + std::ptrdiff_t(costs.size() / 2), costs.end());
    double median = costs[costs.size() / 2];
    speed.medianFps = median > 0 ? 1 / median : 0;
    return speed;
}

mr::AutopilotSession::Options SessionOptions(const std::string& dir) {
    mr::bench::PlayedLevel::ReleaseShared();   // a session builds its own main scene
    mr::AutopilotSession::Options options;
    options.dataDir = FreshDir(dir);
    options.seed = 7;
    options.maxFrames = kMaxFrames;
    return options;
}

// Frames per second of the whole game while the autopilot drives the first level.
void BM_AutopilotLevelFps(benchmark::State& state) {
    double fps = 0;
    for (auto _ : state) {
        mr::AutopilotSession session(SessionOptions("mazerally-bench-fps"));
        session.pilot().onlyLevel = 0;
        fps = FirstLevelSpeed(session, kMeasuredFrames).fps;
    }
    state.counters["fps"] = fps;
    state.counters["goal_fps"] = kFpsGoal;
    if (fps == 0) state.SkipWithError("the autopilot never drove the first level");
}
BENCHMARK(BM_AutopilotLevelFps)->Iterations(3)->Unit(benchmark::kMillisecond);

// The first level driven at the start, then all 60 levels played, then the first level driven
// again in the same process: frame rate (at the median frame's cost), the components a frame walks
// and resident memory of both drives, and their ratios. The frame rate of the first drive wanders
// with the machine's load (the process is young, level 1 shows its first-run hints); the walk's
// size does not.
void BM_PlaythroughGrowth(benchmark::State& state) {
    DrivingSpeed before, after;
    double mbBefore = 0, mbAfter = 0;
    long frames = 0;
    bool finished = false;
    for (auto _ : state) {
        mr::AutopilotSession session(SessionOptions("mazerally-bench-playthrough"));
        before = FirstLevelSpeed(session, kMeasuredFrames);
        mbBefore = ResidentMb();
        PlayUntil(session, nullptr);
        finished = session.pilot().finished();
        frames = session.frames();
        mr::AutopilotBehaviour::Shared() = mr::AutopilotPlayer{};
        session.pilot().onlyLevel = 0;
        after = FirstLevelSpeed(session, kMeasuredFrames);
        mbAfter = ResidentMb();
    }
    state.counters["fps_first"] = before.medianFps;
    state.counters["fps_after_60"] = after.medianFps;
    state.counters["cost_ratio"] = after.medianFps > 0 ? before.medianFps / after.medianFps : 0;
    state.counters["walked_first"] = before.walked;
    state.counters["walked_after_60"] = after.walked;
    state.counters["walk_ratio"] = before.walked > 0 ? after.walked / before.walked : 0;
    state.counters["mb_first"] = mbBefore;
    state.counters["mb_after_60"] = mbAfter;
    state.counters["mb_ratio"] = mbBefore > 0 ? mbAfter / mbBefore : 0;
    state.counters["goal_ratio"] = kGrowthGoal;
    state.counters["playthrough_frames"] = double(frames);
    if (!finished) state.SkipWithError("the autopilot did not finish the 60 levels");
    else if (after.medianFps == 0) state.SkipWithError("the autopilot never drove the first level again");
}
BENCHMARK(BM_PlaythroughGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
