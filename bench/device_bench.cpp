// The cost of a drawn frame of the visual test scene at 2160 x 1080 (Mesa's
// software renderer under Xvfb) against a bare clear-and-swap frame, both
// measured in the same run. Needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "device/gl/GlPainter.h"
#include "device/glfw/Window.h"
#include "engine/DrawListBuilder.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "scenes/VisualTestScene.h"

namespace {

// One window, painter and visual test scene for every benchmark of this file.
struct PaintBench {
    mr::Window window;
    mr::DrawListBuilder drawing;
    mr::GlPainter painter;
    mr::Scene scene{mr::VisualTestScene::kName};
    int width = 0, height = 0;
    bool ready = false;

    PaintBench() {
        if (!std::getenv("DISPLAY") || !window.Open(2160, 1080, "Maze Rally bench", false)) return;
        if (!painter.Start()) return;
        window.FramebufferSize(width, height);
        mr::Screen::width = width;
        mr::Screen::height = height;
        mr::VisualTestScene::Build(scene);
        scene.Begin();
        ready = true;
    }
    // A frame that only clears and swaps.
    void BareFrame() {
        glViewport(0, 0, width, height);
        glClearColor(0.1f, 0.1f, 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.SwapBuffers();
        glFinish();
    }
    // A frame of the visual test scene.
    void DrawnFrame() {
        painter.Paint(drawing.Build(scene, width, height));
        window.SwapBuffers();
        glFinish();
    }
    static PaintBench& Get() {
        static PaintBench bench;
        return bench;
    }
};

bool Ready(benchmark::State& state) {
    if (PaintBench::Get().ready) return true;
    state.SkipWithError("no display with OpenGL ES 2: run under xvfb-run -a -s '-screen 0 2160x1080x24'");
    return false;
}

// A bare frame: clear and swap.
void BM_ClearAndSwapFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) PaintBench::Get().BareFrame();
}
BENCHMARK(BM_ClearAndSwapFrame)->Unit(benchmark::kMillisecond);

// A drawn frame of the visual test scene (tilemaps, sprites, dissolve, texts, panels).
void BM_VisualTestSceneFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    PaintBench& b = PaintBench::Get();
    for (auto _ : state) b.DrawnFrame();
    state.counters["draw_calls"] = b.painter.drawCalls;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_VisualTestSceneFrame)->Unit(benchmark::kMillisecond);

// Both kinds of frame interleaved in one run; `ratio` is a drawn frame's cost over a bare one's
// (target: at most 8, so that the game's drawing stays a small multiple of what the swap costs).
void BM_DrawnToBareFrameRatio(benchmark::State& state) {
    if (!Ready(state)) return;
    PaintBench& b = PaintBench::Get();
    using Clock = std::chrono::steady_clock;
    double bare = 0, drawn = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        b.BareFrame();
        auto t1 = Clock::now();
        b.DrawnFrame();
        auto t2 = Clock::now();
        bare += std::chrono::duration<double>(t1 - t0).count();
        drawn += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = double(state.iterations());
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["drawn_ms"] = drawn / n * 1000;
    state.counters["ratio"] = bare > 0 ? drawn / bare : 0;
    if (bare > 0 && drawn / bare > 8) state.SkipWithError("a drawn frame costs more than 8 bare frames");
}
BENCHMARK(BM_DrawnToBareFrameRatio)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
