// The cost of drawn frames at 2160 x 1080 (Mesa's software renderer under
// Xvfb) against a bare clear-and-swap frame measured in the same run: the
// visual test scene, level 41 in play (snow chapter, enemies, items, the
// level screen's counters and joystick), that level's ground, world and interface alone, and the
// floors under them: one screen-sized picture copied as it is, and the level's
// grid of tiles from one atlas page in one draw call, texel for pixel (nearest),
// magnified as the game samples (bilinear) and blended with a colour multiply.
// Processor time (every thread of the process) is the figure that holds on the
// software renderer; wall time moves with the machine's load.
// Needs a display: run under xvfb-run (scripts/bench fixes LP_NUM_THREADS).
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
#include "engine/draw/DrawListBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/draw/Tilemap.h"
#include "engine/platform/Screen.h"
#include "scenes/VisualTestScene.h"

namespace {

constexpr int kLevel = 41;                 // the level drawn
constexpr double kLevelFrameGoal = 1.25;   // a level frame's processor time over the nearest grid floor's
constexpr int kGridColumns = 28, kGridRows = 25;   // the level's grid of cells
constexpr int kCellPixels = 144;           // a cell on a 2160 x 1080 screen
constexpr int kPaintedCell = 128;          // a tile picture as painted for magnification
constexpr int kAtlasSize = 2048;           // an atlas page

// The part of a level frame painted: all of it, its opaque ground (the road and the walls), its world (every
// tilemap and sprite) or its interface.
enum class FramePart { Whole, Ground, World, Interface };

// Whether a command belongs to a part of the frame.
bool InPart(const mr::DrawCommand& c, FramePart part) {
    switch (part) {
        case FramePart::Ground:
            return c.kind == mr::DrawCommand::Kind::Tilemap && c.tilemap->sortingLayer != mr::SortingLayer::Props;
        case FramePart::World: return c.InWorld();
        case FramePart::Interface: return !c.InWorld();
        default: return true;
    }
}

// How the floor grid samples and blends its tiles.
enum class GridSampling { Nearest, Bilinear, BilinearBlended };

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
    // A drawn frame of a scene: its drawing list built and painted, then the swap, or only a part of the list.
    void DrawnFrame(const mr::Scene& scene, FramePart part = FramePart::Whole) {
        const mr::DrawList& list = drawing.Build(scene, width, height);
        if (part != FramePart::Whole) {
            ground = list;
            std::erase_if(ground.commands, [part](const mr::DrawCommand& c) { return !InPart(c, part); });
        }
        painter.Paint(part != FramePart::Whole ? ground : list);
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
    // A frame of the level's grid: 28 x 25 tiles from one atlas page in one draw call, the camera at
    // the grid's middle. Nearest: pictures of a cell's size drawn texel for pixel at a whole-pixel
    // camera. Bilinear: 128 px pictures magnified to 144 px, the camera between pixels. Blended:
    // the same with blending and a colour multiply, as the sprite stage draws.
    void GridFrame(GridSampling sampling) {
        GridFloor& grid = grids[int(sampling)];
        if (!grid.texture) BuildGrid(grid, sampling);
        glViewport(0, 0, width, height);
        bool blended = sampling == GridSampling::BilinearBlended;
        mr::ShaderProgram& program = blended ? gridSprite : copy;
        if (!program.valid()) program.Build(mr::shaders::kVertex, blended ? mr::shaders::kSprite : mr::shaders::kPicture, "grid");
        if (blended) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program.Use();
        float shift = sampling == GridSampling::Nearest ? 0.f : 0.37f;   // the camera off the pixel grid
        float cx = float(kGridColumns * kCellPixels) / 2 + shift, cy = float(kGridRows * kCellPixels) / 2 + shift;
        glUniform4f(program.Uniform("uView"), 2.f / float(width), 2.f / float(height), -2 * cx / float(width),
                    -2 * cy / float(height));
        glUniform4f(program.Uniform("uTint"), 1, 1, 1, 1);
        glUniform1i(program.Uniform("uTexture"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, grid.texture);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDisableVertexAttribArray(mr::ShaderProgram::kColor);
        glVertexAttrib4f(mr::ShaderProgram::kColor, 0.95f, 0.97f, 1, 1);
        glEnableVertexAttribArray(mr::ShaderProgram::kPosition);
        glEnableVertexAttribArray(mr::ShaderProgram::kTexCoord);
        glVertexAttribPointer(mr::ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), grid.vertices.data());
        glVertexAttribPointer(mr::ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              grid.vertices.data() + 2);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(grid.vertices.size() / 4));
        glEnable(GL_BLEND);
        glEnableVertexAttribArray(mr::ShaderProgram::kColor);
        window.SwapBuffers();
        glFinish();
    }
    // An atlas page of tile pictures (a texel of border each) and the grid's quads over it.
    struct GridFloor {
        GLuint texture = 0;
        std::vector<float> vertices;   // x, y in screen pixels, u, v
    };
    static void BuildGrid(GridFloor& grid, GridSampling sampling) {
        const int picture = sampling == GridSampling::Nearest ? kCellPixels : kPaintedCell;
        const int slot = picture + 2, perRow = kAtlasSize / slot;
        std::vector<uint8_t> page(size_t(kAtlasSize) * kAtlasSize * 4);
        for (size_t i = 0; i < page.size(); ++i) page[i] = uint8_t(i % 4 == 3 ? 255 : (i * 2654435761u >> 13) % 251);
        glGenTextures(1, &grid.texture);
        glBindTexture(GL_TEXTURE_2D, grid.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data());
        GLint filter = sampling == GridSampling::Nearest ? GL_NEAREST : GL_LINEAR;
        for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, p, filter);
        for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
        const int kinds = 12;   // different tiles on the page
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column) {
                int kind = (column * 7 + row * 3) % kinds;
                float u0 = float((kind % perRow) * slot + 1) / kAtlasSize, v0 = float((kind / perRow) * slot + 1) / kAtlasSize;
                float u1 = u0 + float(picture) / kAtlasSize, v1 = v0 + float(picture) / kAtlasSize;
                float x0 = float(column * kCellPixels), y0 = float(row * kCellPixels);
                float x1 = x0 + kCellPixels, y1 = y0 + kCellPixels;
                grid.vertices.insert(grid.vertices.end(), {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1,
                                                           x0, y0, u0, v0, x1, y1, u1, v1, x0, y1, u0, v1});
            }
    }
    GridFloor grids[3];
    mr::ShaderProgram gridSprite;   // the sprite stage, for the blended grid
    mr::ShaderProgram copy;   // the picture stage, for CopyFrame and the grid
    mr::DrawList ground;   // the part of a drawing list painted alone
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

// Bare frames, frames of the nearest-sampled grid floor and `drawnFrame` interleaved in one run.
// `ratio` is a drawn frame's wall time over a bare one's; `cpu_to_floor` its processor time (every
// thread) over the nearest floor's, the figure that holds on the software renderer.
template <class DrawnFrame>
void MeasureAgainstBare(benchmark::State& state, DrawnFrame drawnFrame) {
    PaintBench& b = PaintBench::Get();
    using Clock = std::chrono::steady_clock;
    double bare = 0, drawn = 0, floor = 0, bareCpu = 0, drawnCpu = 0, floorCpu = 0;
    for (auto _ : state) {
        double c0 = ProcessSeconds();
        auto t0 = Clock::now();
        b.BareFrame();
        auto t1 = Clock::now();
        double c1 = ProcessSeconds();
        b.GridFrame(GridSampling::Nearest);
        auto t2 = Clock::now();
        double c2 = ProcessSeconds();
        drawnFrame();
        auto t3 = Clock::now();
        double c3 = ProcessSeconds();
        bare += std::chrono::duration<double>(t1 - t0).count();
        floor += std::chrono::duration<double>(t2 - t1).count();
        drawn += std::chrono::duration<double>(t3 - t2).count();
        bareCpu += c1 - c0;
        floorCpu += c2 - c1;
        drawnCpu += c3 - c2;
    }
    double n = double(state.iterations());
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["drawn_ms"] = drawn / n * 1000;
    state.counters["ratio"] = bare > 0 ? drawn / bare : 0;
    state.counters["bare_cpu_ms"] = bareCpu / n * 1000;
    state.counters["drawn_cpu_ms"] = drawnCpu / n * 1000;
    state.counters["floor_cpu_ms"] = floorCpu / n * 1000;
    state.counters["cpu_to_floor"] = floorCpu > 0 ? drawnCpu / floorCpu : 0;
    state.counters["cpu_to_bare"] = bareCpu > 0 ? drawnCpu / bareCpu : 0;
}

// A scene's frames against bare frames and the floor; the processor time over the floor's. Argument 1: the painter's reference path (how frames
// were painted before its fast paths), to compare.
double MeasureAgainstBare(benchmark::State& state, const mr::Scene& scene, FramePart part = FramePart::Whole) {
    PaintBench& b = PaintBench::Get();
    b.painter.referencePath = state.range(0) == 1;
    MeasureAgainstBare(state, [&] { b.DrawnFrame(scene, part); });
    state.counters["draw_calls"] = b.painter.drawCalls;
    b.painter.referencePath = false;
    return state.counters["cpu_to_floor"];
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

// Level 41 in play against bare frames and the floor (goal: at most 1.25 nearest floors of processor time).
void BM_LevelFrameToBare(benchmark::State& state) {
    if (!Ready(state)) return;
    double toFloor = MeasureAgainstBare(state, Level().scene);
    std::string verdict = toFloor > kLevelFrameGoal ? "OVER the goal of 1.25 floors" : "within the goal of 1.25 floors";
    state.SetLabel(state.range(0) ? "reference path" : verdict);
}
BENCHMARK(BM_LevelFrameToBare)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);

// Parts of a level frame painted alone against bare frames and the floor (argument 2: 1 level 41's opaque
// ground, the road and the walls, a screen of textured tiles that every level frame paints; 2 its world,
// every tilemap and sprite; 3 its interface).
void BM_LevelGroundToBare(benchmark::State& state) {
    if (!Ready(state)) return;
    MeasureAgainstBare(state, Level().scene, FramePart(state.range(1)));
    static const char* kLabels[] = {"", "ground", "world", "interface"};
    state.SetLabel(kLabels[state.range(1)]);
}
BENCHMARK(BM_LevelGroundToBare)->Args({0, 1})->Args({0, 2})->Args({0, 3})->Unit(benchmark::kMillisecond)->MinTime(2);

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

// The floors of a level frame: the level's grid of tiles in one draw call (argument: 0 texel for
// pixel, nearest; 1 magnified, bilinear; 2 bilinear, blended, a colour multiply), against bare
// frames and the nearest grid, all in the same run.
void BM_GridFloorToBare(benchmark::State& state) {
    if (!Ready(state)) return;
    auto sampling = GridSampling(state.range(0));
    MeasureAgainstBare(state, [&] { PaintBench::Get().GridFrame(sampling); });
    static const char* kLabels[] = {"nearest, texel for pixel", "bilinear, magnified", "bilinear, blended"};
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_GridFloorToBare)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2);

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
