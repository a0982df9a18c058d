// The cost of drawn frames at 2160 x 1080 (Mesa's software renderer under
// Xvfb) against a bare clear-and-swap frame measured in the same run: the
// visual test scene, level 41 in play (snow chapter, enemies, items, the
// level screen's counters and joystick), and that level's ground alone.
// Needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>

#include "PlayedLevel.h"
#include "device/gl/GlPainter.h"
#include "device/headless/NullPainter.h"
#include "device/glfw/Window.h"
#include "engine/DrawListBuilder.h"
#include "engine/Scene.h"
#include "engine/Tilemap.h"
#include "engine/Screen.h"
#include "scenes/VisualTestScene.h"

namespace {

constexpr int kLevel = 41;                 // the level drawn
constexpr double kLevelFrameGoal = 1.5;    // a level frame's cost at most this many bare frames

// Level 41 in play, built once for every benchmark of this file.
mr::bench::PlayedLevel& Level() {
    static mr::bench::PlayedLevel level(kLevel);
    return level;
}

// One window and painter, the visual test scene and the played level for every benchmark of this file.
struct PaintBench {
    mr::Window window;
    mr::DrawListBuilder drawing;
    mr::GlPainter painter;
    mr::Scene visual{mr::VisualTestScene::kName};
    int width = 0, height = 0;
    bool ready = false;

    PaintBench() {
        if (!std::getenv("DISPLAY") || !window.Open(2160, 1080, "Maze Rally bench", false)) return;
        if (!painter.Start()) return;
        window.FramebufferSize(width, height);
        mr::Screen::width = width;
        mr::Screen::height = height;
        mr::VisualTestScene::Build(visual);
        visual.Begin();
        ready = Level().playing;
    }
    // A frame that only clears and swaps.
    void BareFrame() {
        glViewport(0, 0, width, height);
        glClearColor(0.1f, 0.1f, 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.SwapBuffers();
        glFinish();
    }
    // A drawn frame of a scene: its drawing list built and painted, then the swap. With `groundOnly`, only
    // its opaque ground (the road and the walls) is painted.
    void DrawnFrame(const mr::Scene& scene, bool groundOnly = false) {
        const mr::DrawList& list = drawing.Build(scene, width, height);
        if (groundOnly) {
            ground = list;
            std::erase_if(ground.commands, [](const mr::DrawCommand& c) {
                return c.kind != mr::DrawCommand::Kind::Tilemap || c.tilemap->sortingLayer == mr::SortingLayer::Props;
            });
        }
        painter.Paint(groundOnly ? ground : list);
        window.SwapBuffers();
        glFinish();
    }
    mr::DrawList ground;   // the ground's part of a drawing list
    static PaintBench& Get() {
        static PaintBench bench;
        return bench;
    }
};

bool Ready(benchmark::State& state) {
    if (PaintBench::Get().ready) return true;
    state.SkipWithError("no display with OpenGL ES 2 (run under xvfb-run -a -s '-screen 0 2160x1080x24') "
                        "or the level did not start");
    return false;
}

// CPU seconds of every thread of this process (the renderer's threads too).
double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Bare and drawn frames interleaved in one run; `ratio` is a drawn frame's cost over a bare one's.
// Argument 1: the painter's reference path (how frames were painted before its fast paths), to compare.
double MeasureAgainstBare(benchmark::State& state, const mr::Scene& scene, bool groundOnly = false) {
    PaintBench& b = PaintBench::Get();
    b.painter.referencePath = state.range(0) == 1;
    using Clock = std::chrono::steady_clock;
    double bare = 0, drawn = 0, bareCpu = 0, drawnCpu = 0;
    for (auto _ : state) {
        double c0 = ProcessSeconds();
        auto t0 = Clock::now();
        b.BareFrame();
        auto t1 = Clock::now();
        double c1 = ProcessSeconds();
        b.DrawnFrame(scene, groundOnly);
        auto t2 = Clock::now();
        double c2 = ProcessSeconds();
        bare += std::chrono::duration<double>(t1 - t0).count();
        drawn += std::chrono::duration<double>(t2 - t1).count();
        bareCpu += c1 - c0;
        drawnCpu += c2 - c1;
    }
    double n = double(state.iterations());
    double ratio = bare > 0 ? drawn / bare : 0;
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["drawn_ms"] = drawn / n * 1000;
    state.counters["ratio"] = ratio;
    state.counters["bare_cpu_ms"] = bareCpu / n * 1000;
    state.counters["drawn_cpu_ms"] = drawnCpu / n * 1000;
    state.counters["draw_calls"] = b.painter.drawCalls;
    b.painter.referencePath = false;
    return ratio;
}

// A bare frame: clear and swap.
void BM_ClearAndSwapFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) PaintBench::Get().BareFrame();
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_ClearAndSwapFrame)->Unit(benchmark::kMillisecond);

// The visual test scene (tilemaps, sprites, dissolve, texts, panels) against bare frames.
void BM_VisualTestFrameToBare(benchmark::State& state) {
    if (!Ready(state)) return;
    MeasureAgainstBare(state, PaintBench::Get().visual);
    state.SetLabel(state.range(0) ? "reference path" : "");
}
BENCHMARK(BM_VisualTestFrameToBare)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);

// Level 41 in play against bare frames (goal: at most 1.5 bare frames).
void BM_LevelFrameToBare(benchmark::State& state) {
    if (!Ready(state)) return;
    double ratio = MeasureAgainstBare(state, Level().scene);
    std::string verdict = ratio > kLevelFrameGoal ? "OVER the goal of 1.5" : "within the goal of 1.5";
    state.SetLabel(state.range(0) ? "reference path" : verdict);
}
BENCHMARK(BM_LevelFrameToBare)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);

// The floor under a level frame: level 41's opaque ground alone (the road and the walls, a screen of
// textured tiles that every level frame paints) against bare frames.
void BM_LevelGroundToBare(benchmark::State& state) {
    if (!Ready(state)) return;
    MeasureAgainstBare(state, Level().scene, true);
}
BENCHMARK(BM_LevelGroundToBare)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

namespace {

// The engine's part of a level frame: level 41's drawing list built and recorded by the null painter.
void BM_LevelDrawList(benchmark::State& state) {
    mr::DrawListBuilder drawing;
    mr::NullPainter painter;
    for (auto _ : state) painter.Paint(drawing.Build(Level().scene, 2160, 1080));
    state.counters["commands"] = double(painter.lastFrame().commands.size());
}
BENCHMARK(BM_LevelDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
