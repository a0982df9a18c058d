// The cost of one logic frame of the real main scene with a level in play and the car idle, per
// level: processor time of this thread per frame, over level 1's in the same run (goal: within
// 1.2x on every level) and over a floor scene making as many virtual Update calls (goal: within 2x).
// Then the same frame with the level's enemies multiplied (10, 100, 1,000): the frame should grow
// with the number of cars, no faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "PlayedLevel.h"
#include "engine/scene/Behaviour.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"
#include "level/LevelHelper.h"
#include "play/EnemyMotion.h"
#include "play/LevelManager.h"

namespace {

using mr::bench::PlayedLevel;

constexpr double kLevelGoal = 1.2;   // a level's logic frame over level 1's
constexpr double kFloorGoal = 2.0;   // a logic frame over the floor of as many Update calls
constexpr int kWarmFrames = 120;     // frames stepped before timing
constexpr int kTimedFrames = 3000;   // frames timed per measurement
constexpr int kBatch = 20;           // frames per reading of the clock (a reading costs about a microsecond)

// Processor time of the calling thread.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The per-frame processor time of `frames` calls of `frame`, in microseconds: the median over
// batches of kBatch frames.
template <class Frame>
double MedianMicros(int frames, Frame frame) {
    std::vector<double> costs;
    for (int i = 0; i < frames; i += kBatch) {
        double t0 = ThreadSeconds();
        for (int k = 0; k < kBatch; ++k) frame();
        costs.push_back((ThreadSeconds() - t0) / kBatch);
    }
    std::nth_element(costs.begin(), costs.begin() + std::ptrdiff_t(costs.size() / 2), costs.end());
    return costs[costs.size() / 2] * 1e6;
}

// A behaviour that does next to nothing each frame: the floor of one Update call.
class Idle : public mr::Cloneable<Idle, mr::Behaviour> {
public:
    long frames = 0;
    void Update() override { ++frames; }
};

// One frame of a scene holding `count` idle behaviours, in microseconds at the median.
double FloorMicros(size_t count) {
    mr::Scene scene("Floor");
    mr::GameObject& root = scene.CreateObject("Root");
    for (size_t i = 0; i < count; ++i) root.AddChild("Idle").AddComponent<Idle>();
    scene.Begin();
    auto step = [&] {
        mr::Time::Advance(1.f / 60);
        scene.Frame();
    };
    for (int i = 0; i < kWarmFrames; ++i) step();
    return MedianMicros(kTimedFrames, step);
}

// A level in play, the car idle: its logic frame at the median and the components a frame walks.
struct LevelFrame {
    double micros = 0;
    size_t walked = 0;
    bool playing = false;
};

LevelFrame MeasureLevel(int number) {
    PlayedLevel::ReleaseShared();
    PlayedLevel& level = PlayedLevel::Shared(number);
    LevelFrame result;
    result.playing = level.playing;
    if (!level.playing) return result;
    level.Frames(kWarmFrames);
    result.micros = MedianMicros(kTimedFrames, [&] { level.Frames(1); });
    result.walked = level.scene.FrameWalkSize();
    return result;
}

// Level 1's frame, measured once per run, the yardstick of the other levels.
const LevelFrame& FirstLevel() {
    static LevelFrame first = MeasureLevel(1);
    return first;
}

void BM_LogicFrameIdle(benchmark::State& state) {
    const int number = int(state.range(0));
    const LevelFrame& first = FirstLevel();
    LevelFrame frame;
    double floor = 0;
    for (auto _ : state) {
        frame = MeasureLevel(number);
        floor = FloorMicros(frame.walked);
    }
    PlayedLevel::ReleaseShared();
    if (!frame.playing || !first.playing) {
        state.SkipWithError("the level did not start");
        return;
    }
    double toFirst = frame.micros / first.micros, toFloor = frame.micros / floor;
    state.counters["frame_us"] = frame.micros;
    state.counters["level1_us"] = first.micros;
    state.counters["to_level1"] = toFirst;
    state.counters["floor_us"] = floor;
    state.counters["to_floor"] = toFloor;
    state.counters["walked"] = double(frame.walked);
    bool within = toFirst <= kLevelGoal && toFloor <= kFloorGoal;
    state.SetLabel(within ? "within the goals (1.2x level 1, 2x the floor)" : "OVER a goal (1.2x level 1, 2x the floor)");
}
BENCHMARK(BM_LogicFrameIdle)->Arg(1)->Arg(16)->Arg(45)->Arg(55)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

// Level 16 in play with its enemy cars copied until there are `count`, each copy starting at
// another waypoint of its original's loop; the copies drive and meet as the originals do.
PlayedLevel& LevelWithEnemies(size_t count) {
    PlayedLevel::ReleaseShared();
    PlayedLevel& level = PlayedLevel::Shared(16);
    mr::LevelHelper* helper = level.playing ? level.session().level->levelHelper : nullptr;
    if (!level.playing || !helper || helper->enemyMotions.empty()) return level;
    const std::vector<mr::EnemyMotion*> originals = helper->enemyMotions;
    for (size_t i = originals.size(); i < count; ++i) {
        mr::EnemyMotion* original = originals[i % originals.size()];
        mr::GameObject& copy = level.scene.Instantiate(*original->gameObject, original->gameObject->parent);
        auto* motion = copy.GetComponent<mr::EnemyMotion>();
        if (!motion->targets.empty()) {
            mr::GameObject* start = motion->targets[(i / originals.size()) % motion->targets.size()];
            copy.transform.SetPosition(start->transform.position());
        }
        helper->enemyMotions.push_back(motion);
    }
    level.Frames(kWarmFrames);
    return level;
}

void BM_EnemiesFrame(benchmark::State& state) {
    const size_t count = size_t(state.range(0));
    double frame = 0;
    size_t walked = 0, pairs = 0;
    bool ready = false;
    for (auto _ : state) {
        PlayedLevel& level = LevelWithEnemies(count);
        ready = level.playing && level.session().level->levelHelper->enemyMotions.size() >= count;
        if (!ready) break;
        frame = MedianMicros(kTimedFrames / 10, [&] { level.Frames(1); });
        walked = level.scene.FrameWalkSize();
        pairs = level.scene.contacts().touching();
    }
    PlayedLevel::ReleaseShared();
    if (!ready) {
        state.SkipWithError("the level did not start with its enemies");
        return;
    }
    state.counters["enemies"] = double(count);
    state.counters["walked"] = double(walked);
    state.counters["pairs"] = double(pairs);
    state.counters["frame_us"] = frame;
    state.counters["frame_us_per_enemy"] = frame / double(count);
}
BENCHMARK(BM_EnemiesFrame)->Arg(10)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
