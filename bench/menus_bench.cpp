// The main scene's cost: building it (art already drawn, as after the loading
// scene), filling one level object from its map on its first use, and a level
// start from the level selection through the loading transition.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "play/LevelManager.h"
#include "menus/ScreenManager.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "scenes/GameAssets.h"
#include "scenes/GameSession.h"
#include "scenes/MainScene.h"

namespace {

// Targets: the main scene builds in a few hundred milliseconds; a level object in a few.
constexpr double kSceneTargetMs = 300;
constexpr double kLevelTargetMs = 10;

// A fresh main scene in a scratch data directory.
std::unique_ptr<mr::Scene> BuildMainScene() {
    auto scene = std::make_unique<mr::Scene>("Main");
    for (auto& step : mr::MainScene::Steps()) step(*scene);
    return scene;
}

// The managers of a built main scene.
mr::GameSession& Session(mr::Scene& scene) { return *scene.Find("Session")->GetComponent<mr::GameSession>(); }

// Fails the benchmark when its mean time per iteration is above `targetMs`.
void HoldToTarget(benchmark::State& state, double seconds, double targetMs) {
    double meanMs = seconds * 1000 / double(state.iterations());
    state.counters["target_ms"] = targetMs;
    if (meanMs > targetMs) state.SkipWithError("slower than its target");
}

void Prepare() {
    mr::Storage::SetDataDirectory((std::filesystem::temp_directory_path() / "mazerally-bench-menus").string());
    mr::GameAssets::Sprites();
    mr::GameAssets::Sounds();
}

// Building the whole main scene with its 60 empty level objects.
void BM_MainSceneBuild(benchmark::State& state) {
    Prepare();
    double total = 0;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        auto scene = BuildMainScene();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    HoldToTarget(state, total, kSceneTargetMs);
}
BENCHMARK(BM_MainSceneBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// Filling one level object (tilemaps, parking, enemies, the player car with 20 models) on its first use.
void BM_LevelObjectFirstUse(benchmark::State& state) {
    Prepare();
    auto scene = BuildMainScene();
    double total = 0;
    int level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (level == int(Session(*scene).level->levelsObj.size())) {
            scene.reset();   // the old scene goes first
            scene = BuildMainScene();
            level = 0;
        }
        state.ResumeTiming();
        auto started = std::chrono::steady_clock::now();
        Session(*scene).screens->ActiveGameLevel(level++);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    HoldToTarget(state, total, kLevelTargetMs);
}
BENCHMARK(BM_LevelObjectFirstUse)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of level 1 in play (every behaviour, contacts, animators), 1/60 s of game time.
void BM_LevelFrame(benchmark::State& state) {
    Prepare();
    auto scene = BuildMainScene();
    mr::ScreenManager& screens = *Session(*scene).screens;
    screens.ActiveNewScreen(4);
    screens.ActiveGameLevel(0);
    for (int i = 0; i < 120; ++i) {
        mr::Time::Advance(1.f / 60);
        scene->Frame();
    }
    for (auto _ : state) {
        mr::Time::Advance(1.f / 60);
        scene->Frame();
    }
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
