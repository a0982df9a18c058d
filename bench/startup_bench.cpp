// The game as a player starts it: time from the process start to its first frame shown
// (headless and in a window), and resident memory in play (headless and in a window, where the
// difference is what the window system and Mesa take). Each figure is the median of several runs
// of the real program. Goals: first frame at most 150 ms, headless memory in play at most 40 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ChildRun.h"

namespace {

constexpr int kRuns = 7;                  // runs per figure; the median is reported
constexpr double kFirstFrameGoalMs = 150;
constexpr double kPlayMemoryGoalMb = 40;
constexpr const char* kPlayFrames = "9000";   // 2.5 minutes of game time: menus, then levels
constexpr const char* kWindowFrames = "900";  // 15 seconds: the loading scene, the menus, a level begun
constexpr int kWindowRuns = 3;                // drawn frames are slow on Mesa's software renderer
constexpr double kPauseSeconds = 1;           // before each first-frame run, so that the X server is idle
constexpr const char* kFirstFrameMark = "\"ev\":\"first_frame\"";

// A fresh scratch data directory, so every run starts as a first run and no player's progress is touched.
std::string DataDir() {
    auto dir = std::filesystem::temp_directory_path() / "mazerally-bench-startup";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The middle value of a figure over several runs.
double MedianOf(std::vector<bench::ChildRun> runs, double bench::ChildRun::*figure) {
    std::sort(runs.begin(), runs.end(), [&](auto& a, auto& b) { return a.*figure < b.*figure; });
    return runs[runs.size() / 2].*figure;
}

// Several runs as their medians, figure by figure.
bench::ChildRun Medians(const std::vector<bench::ChildRun>& runs) {
    bench::ChildRun median;
    median.seconds = MedianOf(runs, &bench::ChildRun::seconds);
    median.markSeconds = MedianOf(runs, &bench::ChildRun::markSeconds);
    median.peakRssMb = MedianOf(runs, &bench::ChildRun::peakRssMb);
    median.cpuSeconds = MedianOf(runs, &bench::ChildRun::cpuSeconds);
    return median;
}

// One run of the game with `args` in a fresh data directory (`mark` looked for in its output).
bool RunGame(const std::vector<std::string>& args, bench::ChildRun& run, const std::string& mark = "") {
    std::vector<std::string> all = {"--data-dir", DataDir()};
    all.insert(all.end(), args.begin(), args.end());
    return run.Run(MAZERALLY_BINARY, all, mark);
}

// The medians of `count` runs of the game with `args`; false when a run failed.
bool Median(const std::vector<std::string>& args, bench::ChildRun& median, int count = kRuns) {
    std::vector<bench::ChildRun> runs(size_t(count), bench::ChildRun{});
    for (auto& r : runs)
        if (!RunGame(args, r)) return false;
    median = Medians(runs);
    return true;
}

// The X server idle again, as when a player starts the game: straight after another client it is
// still tidying up, which adds tens of milliseconds to opening a window.
void Pause() { std::this_thread::sleep_for(std::chrono::duration<double>(kPauseSeconds)); }

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run -a -s '-screen 0 2160x1080x24'");
    return false;
}

// Process start to the first frame shown (the trace's `first_frame`, after the swap in a window),
// headless or in a window, each run after a pause; `exit_ms` to the end of the process, `cpu_ms`
// the processor time it took (all threads), `vs_bare_start` the time over a start that only
// prints the usage. In a window, runs of a bare window take turns with the game's: GLFW, a GL
// context, one clear and swap, what the window system and Mesa take before the game does
// anything (`bare_window_ms`, and the game's time over it `vs_bare_window`); and runs of that window
// showing one blended picture through the game's sprite program, what Mesa takes to make its first
// textured draw (`picture_window_ms`, `vs_picture_window`).
void FirstFrame(benchmark::State& state, bool headless) {
    std::vector<std::string> args = {"--frames", "1", "--trace"};
    if (headless) args.push_back("--headless");
    std::vector<bench::ChildRun> games(kRuns), bareWindows(kRuns), pictureWindows(kRuns);
    bench::ChildRun bare;
    bool ran = true;
    for (auto _ : state) {
        for (int i = 0; i < kRuns && ran; ++i) {
            Pause();
            ran = RunGame(args, games[size_t(i)], kFirstFrameMark);
            if (headless || !ran) continue;
            Pause();
            ran = bareWindows[size_t(i)].Run(MAZERALLY_BARE_WINDOW, {}, kFirstFrameMark);
            Pause();
            ran = ran && pictureWindows[size_t(i)].Run(MAZERALLY_BARE_WINDOW, {"--picture"}, kFirstFrameMark);
        }
        ran = ran && Median({"--help"}, bare);
    }
    if (!ran) {
        state.SkipWithError("the game (or the bare window) did not run");
        return;
    }
    bench::ChildRun first = Medians(games);
    state.counters["ms"] = first.markSeconds * 1000;
    state.counters["goal_ms"] = kFirstFrameGoalMs;
    state.counters["exit_ms"] = first.seconds * 1000;
    state.counters["cpu_ms"] = first.cpuSeconds * 1000;
    state.counters["vs_bare_start"] = bare.seconds > 0 ? first.markSeconds / bare.seconds : 0;
    // Processor time against the start that only prints the usage (the floor of a program linked with the
    // same libraries), which the machine's load moves less than wall time.
    state.counters["bare_start_cpu_ms"] = bare.cpuSeconds * 1000;
    state.counters["cpu_vs_bare_start"] = bare.cpuSeconds > 0 ? first.cpuSeconds / bare.cpuSeconds : 0;
    if (headless) return;
    bench::ChildRun bareWindow = Medians(bareWindows);
    state.counters["bare_window_ms"] = bareWindow.markSeconds * 1000;
    state.counters["vs_bare_window"] = bareWindow.markSeconds > 0 ? first.markSeconds / bareWindow.markSeconds : 0;
    bench::ChildRun pictureWindow = Medians(pictureWindows);
    state.counters["picture_window_ms"] = pictureWindow.markSeconds * 1000;
    state.counters["vs_picture_window"] = pictureWindow.markSeconds > 0 ? first.markSeconds / pictureWindow.markSeconds : 0;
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
