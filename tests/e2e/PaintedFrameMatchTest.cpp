// The GL painter's fast paths (no mipmaps where nothing is drawn smaller, no
// blending over opaque pictures) paint the same picture as its reference path
// (every world picture mipmapped and blended), for level 41 in play and the
// visual test scene, at the bench size and at a size where the world shrinks.
// Needs a display; without one the test runs itself again under Xvfb.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../../bench/PlayedLevel.h"
#include "CommandLineRun.h"
#include "device/gl/GlPainter.h"
#include "device/glfw/Window.h"
#include "engine/DrawListBuilder.h"
#include "engine/Screen.h"
#include "scenes/VisualTestScene.h"

namespace mr {
namespace {

// Tolerance: every channel of every pixel within 2 of the reference (of 255), room for a driver's rounding.
constexpr int kChannelTolerance = 2;

struct FrameCase {
    const char* label;
    int width, height;
    bool level;   // level 41 in play, else the visual test scene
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

// One window for the whole suite (a second window in one process is not always granted), painted at each
// case's size in its lower-left corner; both painters share its context.
class PaintedFrame : public ::testing::TestWithParam<FrameCase> {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        window = new Window;
        if (!window->Open(2160, 1080, "Maze Rally paint test", false)) return;
        fast = new GlPainter;
        reference = new GlPainter;
        ready = fast->Start() && reference->Start();
        reference->referencePath = true;
    }
    static void TearDownTestSuite() {
        delete fast;
        delete reference;
        delete window;
    }
    static inline Window* window = nullptr;
    static inline GlPainter* fast = nullptr;
    static inline GlPainter* reference = nullptr;
    static inline bool ready = false;
};

TEST_P(PaintedFrame, FastPathsMatchTheReferencePath) {
    const FrameCase& c = GetParam();
    if (!std::getenv("DISPLAY")) {
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        auto run = testing::RunGame("", testing::UnderXvfb() + " " + self + " --gtest_filter=" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                                            "." + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                            " #");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
        return;
    }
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
    const DrawList& list = builder.Build(c.level ? level->scene : visual, w, h);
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
    std::cout << c.label << ": worst channel difference " << worst << "; draw calls " << reference->drawCalls
              << " -> " << fast->drawCalls << "\n";
}

INSTANTIATE_TEST_SUITE_P(Table, PaintedFrame,
                         ::testing::Values(FrameCase{"Level41At2160x1080", 2160, 1080, true},
                                           FrameCase{"Level41At1280x640", 1280, 640, true},
                                           FrameCase{"VisualTestAt2160x1080", 2160, 1080, false},
                                           FrameCase{"VisualTestAt1280x640", 1280, 640, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace mr
