// The cost of drawn frames at 2160 x 1080 (Mesa's software renderer under
// Xvfb) against a bare clear-and-swap frame measured in the same run: the
// visual test scene, level 41 in play (snow chapter, enemies, items, the
// level screen's counters and joystick), that level's ground alone, and the
// floor under any of them: one screen-sized picture copied as it is.
// Needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PlayedLevel.h"
#include "device/gl/GlPainter.h"
#include "device/gl/ShaderProgram.h"
#include "device/gl/Shaders.h"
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

// Level 41 in play, shared by every benchmark of this file.
mr::bench::PlayedLevel& Level() { return mr::bench::PlayedLevel::Shared(kLevel); }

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
    // A frame that shows one screen-sized picture texel for pixel (nearest, no blending) from `texture`.
    void CopyFrame(GLuint texture) {
        static const float kScreen[] = {-1, -1, 0, 0, 1, -1, 1, 0, 1, 1, 1, 1, -1, -1, 0, 0, 1, 1, 1, 1, -1, 1, 0, 1};
        if (!copy.valid()) copy.Build(mr::shaders::kVertex, mr::shaders::kPicture, "screen copy");
        glViewport(0, 0, width, height);
        glDisable(GL_BLEND);
        copy.Use();
        glUniform4f(copy.Uniform("uView"), 1, 1, 0, 0);
        glUniform4f(copy.Uniform("uTint"), 1, 1, 1, 1);
        glUniform1i(copy.Uniform("uTexture"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDisableVertexAttribArray(mr::ShaderProgram::kColor);
        glVertexAttrib4f(mr::ShaderProgram::kColor, 1, 1, 1, 1);
        glEnableVertexAttribArray(mr::ShaderProgram::kPosition);
        glEnableVertexAttribArray(mr::ShaderProgram::kTexCoord);
        glVertexAttribPointer(mr::ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), kScreen);
        glVertexAttribPointer(mr::ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), kScreen + 2);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        glEnableVertexAttribArray(mr::ShaderProgram::kColor);
        window.SwapBuffers();
        glFinish();
    }
    mr::ShaderProgram copy;   // the picture stage, for CopyFrame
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

// Bare frames and `drawnFrame` interleaved in one run; `ratio` is a drawn frame's cost over a bare one's.
template <class DrawnFrame>
void MeasureAgainstBare(benchmark::State& state, DrawnFrame drawnFrame) {
    PaintBench& b = PaintBench::Get();
    using Clock = std::chrono::steady_clock;
    double bare = 0, drawn = 0, bareCpu = 0, drawnCpu = 0;
    for (auto _ : state) {
        double c0 = ProcessSeconds();
        auto t0 = Clock::now();
        b.BareFrame();
        auto t1 = Clock::now();
        double c1 = ProcessSeconds();
        drawnFrame();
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
}

// A scene's frames against bare frames; the ratio. Argument 1: the painter's reference path (how frames
// were painted before its fast paths), to compare.
double MeasureAgainstBare(benchmark::State& state, const mr::Scene& scene, bool groundOnly = false) {
    PaintBench& b = PaintBench::Get();
    b.painter.referencePath = state.range(0) == 1;
    MeasureAgainstBare(state, [&] { b.DrawnFrame(scene, groundOnly); });
    state.counters["draw_calls"] = b.painter.drawCalls;
    b.painter.referencePath = false;
    return state.counters["ratio"];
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

// The floor under every frame that shows a screen of pictures: one screen-sized picture copied texel for
// pixel (nearest, no blending, one draw call) against bare frames. On Mesa's software renderer this alone
// costs about 1.5 bare frames, so it bounds how close a level frame can come to a bare one.
void BM_ScreenCopyToBare(benchmark::State& state) {
    if (!Ready(state)) return;
    PaintBench& b = PaintBench::Get();
    std::vector<uint8_t> pixels(size_t(b.width) * size_t(b.height) * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i % 4 == 3 ? 255 : (i * 7) % 251);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, b.width, b.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, p, GL_NEAREST);
    for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
    MeasureAgainstBare(state, [&] { b.CopyFrame(texture); });
    glDeleteTextures(1, &texture);
}
BENCHMARK(BM_ScreenCopyToBare)->Unit(benchmark::kMillisecond)->MinTime(2);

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
