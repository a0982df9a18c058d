// The real window under Xvfb paints a frame only when it shows something new:
// the main menu, once its play button has beaten its few pulses, is painted no
// more however long it stands; a tap paints the change, and the next screen at
// rest is painted no more either. Counted by frames of fixed length, not time.
#include <gtest/gtest.h>

#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "support/GameLoopRun.h"

namespace mr {
namespace {

using testing::TempDir;

constexpr double kFrame = 1.0 / 60;

// Frames painted by a window run of the main scene, `frames` long, with a script (may be empty);
// -1 when the run did not report them.
long PaintedFrames(const TempDir& dir, long frames, const std::string& script, const std::string& screenshot = "") {
    std::string args = "--data-dir " + dir.Dir() + " --scene Main --trace --size 1280x640 --dt " +
                       std::to_string(kFrame) + " --frames " + std::to_string(frames);
    if (!script.empty()) args += " --script " + dir.Write("script-" + std::to_string(frames) + ".jsonl", script);
    if (!screenshot.empty()) args += " --screenshot " + screenshot;
    auto trace = testing::TraceOf(testing::RunGame(args, testing::UnderXvfb()));
    EXPECT_EQ(trace.exitCode, 0) << trace.output;
    auto painted = trace.Of("painted");
    if (painted.size() != 1 || painted[0].value("frames", 0L) != frames) return -1;
    return painted[0].value("framesPainted", -1L);
}

TEST(StillScreen, TheMainMenuAtRestIsNotPaintedAgain) {
    TempDir dir;
    const long shortRun = PaintedFrames(dir, 600, "");
    const long longRun = PaintedFrames(dir, 1200, "", dir.File("menu.png"));
    ASSERT_GT(shortRun, 0);
    EXPECT_LT(shortRun, 600 / 2) << "the menu kept moving";
    // The longer run paints only its last frame once more, for the screenshot.
    EXPECT_EQ(longRun, shortRun + 1) << "ten more seconds at rest were painted";

    // That screenshot shows the menu (not an empty frame): colours of more than one kind.
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(dir.File("menu.png").c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    int differing = 0;
    for (int i = 0; i < w * h; i += 97) differing += pixels[i * 3] != pixels[0] || pixels[i * 3 + 1] != pixels[1];
    stbi_image_free(pixels);
    EXPECT_GT(differing, w * h / 97 / 20);
}

TEST(StillScreen, ATapPaintsTheChangeAndTheNextScreenRestsToo) {
    TempDir dir;
    const long idle = PaintedFrames(dir, 1200, "");
    const std::string tap = testing::Tap(12, "SettingsButton");
    const long tapped = PaintedFrames(dir, 1200, tap);
    const long tappedLonger = PaintedFrames(dir, 1800, tap);
    ASSERT_GT(idle, 0);
    EXPECT_GT(tapped, idle) << "the screen change was not painted";
    EXPECT_EQ(tappedLonger, tapped) << "the settings screen at rest was painted again";
}

}  // namespace
}  // namespace mr
