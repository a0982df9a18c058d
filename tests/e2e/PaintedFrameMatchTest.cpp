// The GL painter's fast paths (no mipmaps where nothing is drawn smaller, no
// blending over opaque pictures, pictures and glyphs from one atlas, quads
// trimmed to where their pictures have alpha) paint the same picture as its
// reference path (every world picture mipmapped and blended, every picture in
// a texture of its own, every quad whole), for level 41 in play and the visual
// test scene, at the bench size (also with the camera between pixels, where the
// ground, painted at the size it is shown, still lands texel for pixel) and at a
// size where the world shrinks; the
// level frame at the bench size is a handful of draw calls. Pictures in the
// atlas that change are painted anew, pictures that find no room there still
// show, and a painter switched back to the reference path paints it as before.
// Needs a display; without one each test runs itself again under Xvfb.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../../bench/PlayedLevel.h"
#include "support/CommandLineRun.h"
#include "device/gl/GlPainter.h"
#include "device/glfw/Window.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/platform/Screen.h"
#include "scenes/VisualTestScene.h"

namespace mr {
namespace {

// Tolerance: every channel of every pixel within 2 of the reference (of 255), room for a driver's rounding.
constexpr int kChannelTolerance = 2;
// A level frame at the bench size on the fast path: the road, the walls, the props, the sprites (those drawn
// texel for pixel and the turned ones each from their own atlas page), the interface (its plain quads, then
// its pictures and texts), and one more that level 41's first frame has taken since its bridges' cells are kept
// free of items and the items lie elsewhere (the bridges' own pictures make no difference to the count).
constexpr int kLevelFrameDrawCalls = 8;

struct FrameCase {
    const char* label;
    int width, height;
    bool level;   // level 41 in play, else the visual test scene
    Vec2 cameraShift = {};   // the camera moved by this many pixels
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.label; }

// The frame's pixels, read back after painting a list.
std::vector<unsigned char> Painted(GlPainter& painter, const DrawList& list) {
    painter.Paint(list);
    std::vector<unsigned char> pixels(size_t(list.width) * list.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// One window for each suite (a second window at once is not always granted), painted at each case's size
// in its lower-left corner; both painters share its context.
class PaintWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        window = new Window;
        if (!window->Open(2160, 1080, "Maze Rally paint test", false)) return;
        fast = new GlPainter;
        reference = new GlPainter;
        ready = fast->Start() && reference->Start();
        reference->referencePath = true;
        // The first frame is painted without the atlas: it opens from the second frame on.
        DrawList empty;
        window->FramebufferSize(empty.width, empty.height);
        fast->Paint(empty);
        reference->Paint(empty);
    }
    static void TearDownTestSuite() {
        delete fast;
        delete reference;
        delete window;
        fast = reference = nullptr;
        window = nullptr;
        ready = false;
    }
    // Without a display: runs this test again under Xvfb, checks that it passed there, and says so.
    static bool RanUnderXvfb() {
        if (std::getenv("DISPLAY")) return false;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        auto run = testing::RunGame("", testing::UnderXvfb() + " " + self + " --gtest_filter=" +
                                            info->test_suite_name() + "." + info->name() + " #");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
        return true;
    }
    // A frame of interface quads, one per picture, each `side` pixels wide, in a row from the bottom-left.
    static DrawList QuadsOf(const std::vector<ImagePtr>& pictures, float side) {
        DrawList list;
        window->FramebufferSize(list.width, list.height);
        for (size_t i = 0; i < pictures.size(); ++i) {
            DrawCommand quad;
            quad.kind = DrawCommand::Kind::Quad;
            quad.image = pictures[i];
            Vec2 lo{float(i % 100) * side, float(i / 100) * side}, hi = lo + Vec2{side, side};
            quad.corners = {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}};
            list.commands.push_back(quad);
        }
        return list;
    }
    static inline Window* window = nullptr;
    static inline GlPainter* fast = nullptr;
    static inline GlPainter* reference = nullptr;
    static inline bool ready = false;
};

class PaintedFrame : public PaintWindow, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PaintedFrame, FastPathsMatchTheReferencePath) {
    const FrameCase& c = GetParam();
    if (RanUnderXvfb()) return;
    ASSERT_TRUE(ready) << "no window with OpenGL ES 2";
    int w = 0, h = 0;
    window->FramebufferSize(w, h);
    ASSERT_GE(w, c.width);
    ASSERT_GE(h, c.height);
    w = c.width;
    h = c.height;
    Screen::width = w;
    Screen::height = h;
    std::unique_ptr<bench::PlayedLevel> level;
    Scene visual(VisualTestScene::kName);
    if (c.level) {
        level = std::make_unique<bench::PlayedLevel>(41);
        ASSERT_TRUE(level->playing);
    } else {
        VisualTestScene::Build(visual);
        visual.Begin();
    }
    DrawListBuilder builder;
    DrawList list = builder.Build(c.level ? level->scene : visual, w, h);
    list.view.centre = list.view.centre + c.cameraShift * (list.view.unitsAcross / float(w));
    std::vector<unsigned char> expected = Painted(*reference, list), actual = Painted(*fast, list);
    int worst = 0;
    size_t differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i % 4 == 3) continue;
        int d = std::abs(int(expected[i]) - int(actual[i]));
        worst = std::max(worst, d);
        differing += d > kChannelTolerance;
    }
    EXPECT_LE(worst, kChannelTolerance) << differing << " channels differ by more";
    if (c.level && c.width == 2160) {
        EXPECT_LE(fast->drawCalls, kLevelFrameDrawCalls);
    }
    std::cout << c.label << ": worst channel difference " << worst << "; draw calls " << reference->drawCalls
              << " -> " << fast->drawCalls << "\n";
}

INSTANTIATE_TEST_SUITE_P(Table, PaintedFrame,
                         ::testing::Values(FrameCase{"Level41At2160x1080", 2160, 1080, true},
                                           FrameCase{"Level41CameraBetweenPixels", 2160, 1080, true, {0.37f, -0.61f}},
                                           FrameCase{"Level41CameraHalfAPixelOff", 2160, 1080, true, {-0.5f, 0.24f}},
                                           FrameCase{"Level41At1280x640", 1280, 640, true},
                                           FrameCase{"VisualTestAt2160x1080", 2160, 1080, false},
                                           FrameCase{"VisualTestAt1280x640", 1280, 640, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// An opaque picture of one colour.
ImagePtr Plain(int w, int h, std::array<uint8_t, 3> rgb) {
    auto image = std::make_shared<Image>(w, h);
    for (size_t i = 0; i < image->rgba.size(); i += 4) std::copy(rgb.begin(), rgb.end(), &image->rgba[i]);
    for (size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 255;
    return image;
}

// The colour painted at a pixel (from the bottom-left).
std::array<uint8_t, 3> PixelAt(int x, int y) {
    uint8_t p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
}

using AtlasPictures = PaintWindow;

TEST_F(AtlasPictures, LeaveTheReferencePathAsItWasWhenAPainterSwitchesBack) {
    if (RanUnderXvfb()) return;
    ASSERT_TRUE(ready) << "no window with OpenGL ES 2";
    int w = 0, h = 0;
    window->FramebufferSize(w, h);
    Screen::width = w;
    Screen::height = h;
    Scene visual(VisualTestScene::kName);
    VisualTestScene::Build(visual);
    visual.Begin();
    DrawListBuilder builder;
    const DrawList& list = builder.Build(visual, w, h);
    fast->Paint(list);   // on the fast path, the glyphs come from the atlas
    fast->referencePath = true;
    std::vector<unsigned char> switched = Painted(*fast, list);
    fast->referencePath = false;
    EXPECT_TRUE(switched == Painted(*reference, list)) << "texts and pictures as the reference painter has them";
}

TEST_F(AtlasPictures, ThatChangeArePaintedAnew) {
    if (RanUnderXvfb()) return;
    ASSERT_TRUE(ready) << "no window with OpenGL ES 2";
    ImagePtr picture = Plain(16, 16, {200, 20, 20});
    std::vector<ImagePtr> one{picture};
    fast->Paint(QuadsOf(one, 40));
    EXPECT_EQ(PixelAt(20, 20), (std::array<uint8_t, 3>{200, 20, 20}));
    std::fill(picture->rgba.begin(), picture->rgba.end(), 255);
    for (size_t i = 0; i < picture->rgba.size(); i += 4) picture->rgba[i] = picture->rgba[i + 1] = 0;
    ++picture->version;
    fast->Paint(QuadsOf(one, 40));
    EXPECT_EQ(PixelAt(20, 20), (std::array<uint8_t, 3>{0, 0, 255})) << "new pixels, same size";
    *picture = *Plain(24, 8, {10, 180, 10});
    picture->version = 7;
    fast->Paint(QuadsOf(one, 40));
    EXPECT_EQ(PixelAt(20, 20), (std::array<uint8_t, 3>{10, 180, 10})) << "a new size";
}

TEST_F(AtlasPictures, ThatFindNoRoomThereStillShow) {
    if (RanUnderXvfb()) return;
    ASSERT_TRUE(ready) << "no window with OpenGL ES 2";
    // More large pictures than the atlas's pages hold, and one larger than it takes at all.
    std::vector<ImagePtr> pictures;
    for (int i = 0; i < 40; ++i) pictures.push_back(Plain(500, 500, {uint8_t(i * 6), uint8_t(250 - i * 5), 90}));
    pictures.push_back(Plain(TextureAtlas::kMaxSide + 1, 8, {1, 2, 3}));
    fast->Paint(QuadsOf(pictures, 20));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const uint8_t* rgb = pictures[i]->rgba.data();
        EXPECT_EQ(PixelAt(int(i) * 20 + 10, 10), (std::array<uint8_t, 3>{rgb[0], rgb[1], rgb[2]})) << "picture " << i;
    }
}

}  // namespace
}  // namespace mr
