// The game as a player starts it: time from the process start to the end of the first frame
// (headless and in a window), and resident memory in play (headless and in a window, where the
// difference is what the window system and Mesa take). Each figure is the median of several runs
// of the real program. Goals: first frame at most 150 ms, headless memory in play at most 40 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"

namespace {

constexpr int kRuns = 7;                  // runs per figure; the median is reported
constexpr double kFirstFrameGoalMs = 150;
constexpr double kPlayMemoryGoalMb = 40;
constexpr const char* kPlayFrames = "9000";   // 2.5 minutes of game time: menus, then levels
constexpr const char* kWindowFrames = "900";  // 15 seconds: the loading scene, the menus, a level begun
constexpr int kWindowRuns = 3;                // drawn frames are slow on Mesa's software renderer

// A fresh scratch data directory, so every run starts as a first run and no player's progress is touched.
std::string DataDir() {
    auto dir = std::filesystem::temp_directory_path() / "mazerally-bench-startup";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The median of `kRuns` runs of the game with `args`; false when a run failed.
bool Median(const std::vector<std::string>& args, bench::ChildRun& median, int count = kRuns) {
    std::vector<bench::ChildRun> runs(size_t(count), bench::ChildRun{});
    for (auto& r : runs) {
        std::vector<std::string> all = {"--data-dir", DataDir()};
        all.insert(all.end(), args.begin(), args.end());
        if (!r.Run(MAZERALLY_BINARY, all)) return false;
    }
    std::sort(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
    median = runs[runs.size() / 2];
    std::sort(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.peakRssMb < b.peakRssMb; });
    median.peakRssMb = runs[runs.size() / 2].peakRssMb;
    return true;
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run -a -s '-screen 0 2160x1080x24'");
    return false;
}

// Process start to the end of the first frame, headless or in a window;
// `cpu_ms` is the processor time it took (all threads), `vs_bare_start` the time over a start
// that only prints the usage, measured alongside.
void FirstFrame(benchmark::State& state, bool headless) {
    std::vector<std::string> args = {"--frames", "1"};
    if (headless) args.push_back("--headless");
    bench::ChildRun first, bare;
    for (auto _ : state)
        if (!Median(args, first) || !Median({"--help"}, bare)) state.SkipWithError("the game did not run");
    state.counters["ms"] = first.seconds * 1000;
    state.counters["goal_ms"] = kFirstFrameGoalMs;
    state.counters["cpu_ms"] = first.cpuSeconds * 1000;
    state.counters["vs_bare_start"] = bare.seconds > 0 ? first.seconds / bare.seconds : 0;
}

void BM_FirstFrameHeadless(benchmark::State& state) { FirstFrame(state, true); }
BENCHMARK(BM_FirstFrameHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstFrameWindow(benchmark::State& state) {
    if (HasDisplay(state)) FirstFrame(state, false);
}
BENCHMARK(BM_FirstFrameWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak resident memory while the autopilot plays headless for 2.5 minutes of game time; then a
// shorter play (into the first level) in a window and headless, whose difference is what the
// window, GL and Mesa take.
void BM_PlayMemory(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    bench::ChildRun headless, shortHeadless, window;
    const std::vector<std::string> shortPlay = {"--autopilot", "--dt", "0.0166667", "--frames", kWindowFrames};
    std::vector<std::string> shortPlayHeadless = shortPlay;
    shortPlayHeadless.push_back("--headless");
    for (auto _ : state)
        if (!Median({"--headless", "--autopilot", "--frames", kPlayFrames}, headless) ||
            !Median(shortPlayHeadless, shortHeadless, kWindowRuns) || !Median(shortPlay, window, kWindowRuns))
            state.SkipWithError("the game did not run");
    state.counters["headless_mb"] = headless.peakRssMb;
    state.counters["goal_mb"] = kPlayMemoryGoalMb;
    state.counters["window_mb"] = window.peakRssMb;
    state.counters["window_extra_mb"] = window.peakRssMb - shortHeadless.peakRssMb;
}
BENCHMARK(BM_PlayMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
