// The real window under Xvfb: the visual test scene drawn by the GL painter
// and saved with --screenshot shows the world, the dissolve and the interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "support/CommandLineRun.h"

namespace mr {
namespace {

using testing::RunGame;
using testing::TempDir;

// A decoded screenshot, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
    // Pixels of a box (pixels from the top-left) whose colour is strongly saturated.
    int Saturated(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
                const unsigned char* p = At(x, y);
                n += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80;
            }
        return n;
    }
};

// How a run draws its screenshot: in a window under Xvfb, or headless through EGL with no display at all.
struct DrawMode {
    std::string name;
    std::string flags;    // beside the scene and size
    std::string prefix;   // before the binary
};
void PrintTo(const DrawMode& m, std::ostream* os) { *os << m.name; }

// One screenshot of the visual test scene and the run that took it.
struct Shot {
    Picture picture;
    std::string output;
    int exitCode = -1;
};

class Screenshot : public ::testing::TestWithParam<DrawMode> {
protected:
    // The mode's screenshot, taken once.
    static const Shot& Taken() {
        static std::map<std::string, Shot> shots;
        static TempDir dir;
        const DrawMode& mode = GetParam();
        auto found = shots.find(mode.name);
        if (found != shots.end()) return found->second;
        Shot& shot = shots[mode.name];
        std::string file = dir.File(mode.name + ".png");
        auto run = RunGame("--data-dir " + dir.Dir() + " --scene visual-test --size 1280x640 --frames 30 " + mode.flags +
                               " --screenshot " + file,
                           mode.prefix);
        shot.output = run.output;
        shot.exitCode = run.exitCode;
        int channels = 0;
        Picture& p = shot.picture;
        unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
        if (data) p.rgb.assign(data, data + size_t(p.width) * p.height * 3);
        stbi_image_free(data);
        return shot;
    }
    // Screen pixel (from the top-left) of a point in canvas units (1920 x 1080 scaled by height).
    static std::pair<int, int> CanvasPixel(float x, float y) {
        float f = 640.f / 1080.f;
        return {int(x * f), int(640 - y * f)};
    }
    // Screen pixel of a world point: the camera at (0.5, 0.25) shows 15 units across.
    static std::pair<int, int> WorldPixel(float x, float y) {
        float perUnit = 1280.f / 15.f;
        return {int(640 + (x - 0.5f) * perUnit), int(320 - (y - 0.25f) * perUnit)};
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, Screenshot,
                         ::testing::Values(DrawMode{"Window", "", testing::UnderXvfb()},
                                           DrawMode{"HeadlessWithoutDisplay", "--headless", "env -u DISPLAY -u WAYLAND_DISPLAY"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(Screenshot, IsWrittenAtTheAskedSizeAndNotOneFlatColour) {
    const Shot& taken = Taken();
    const Picture& shot = taken.picture;
    ASSERT_EQ(taken.exitCode, 0) << taken.output;
    ASSERT_EQ(shot.width, 1280) << taken.output;
    ASSERT_EQ(shot.height, 640);
    std::set<int> colours;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3 * 31)
        colours.insert(shot.rgb[i] << 16 | shot.rgb[i + 1] << 8 | shot.rgb[i + 2]);
    EXPECT_GT(colours.size(), 200u);
}

TEST_P(Screenshot, TheFilledBarShowsSixTenthsFromTheLeft) {
    const Shot& taken = Taken();
    const Picture& shot = taken.picture;
    ASSERT_EQ(shot.width, 1280) << taken.output;
    // The fill runs from canvas x 66 over 628 units at 0.6, so to about x 443; the bar is at y 60..116.
    struct Probe { float x; bool green; };
    for (Probe p : {Probe{100, true}, Probe{400, true}, Probe{480, false}, Probe{650, false}}) {
        auto [px, py] = CanvasPixel(p.x, 75);
        const unsigned char* c = shot.At(px, py);
        bool green = c[1] > 150 && c[1] > c[0] + 60;
        EXPECT_EQ(green, p.green) << "canvas x " << p.x << ": " << int(c[0]) << "," << int(c[1]) << "," << int(c[2]);
    }
}

TEST_P(Screenshot, TheDissolvingItemIsPartlyGoneBesideItsWholeTwin) {
    const Shot& taken = Taken();
    const Picture& shot = taken.picture;
    ASSERT_EQ(shot.width, 1280) << taken.output;
    // The same item at (-6, 2) dissolving at 0.5 and at (-6, -2) whole.
    auto count = [&shot](float wx, float wy) {
        auto [x0, y0] = WorldPixel(wx - 0.9f, wy + 0.9f);
        auto [x1, y1] = WorldPixel(wx + 0.9f, wy - 0.9f);
        return shot.Saturated(x0, y0, x1, y1);
    };
    int whole = count(-6, -2), dissolving = count(-6, 2);
    EXPECT_GT(whole, 500);
    EXPECT_LT(dissolving, whole * 8 / 10);
    EXPECT_GT(dissolving, whole / 10);
}

TEST_P(Screenshot, TheTitleTextIsDrawnInWhite) {
    const Shot& taken = Taken();
    const Picture& shot = taken.picture;
    ASSERT_EQ(shot.width, 1280) << taken.output;
    auto [x0, y0] = CanvasPixel(560, 1060);
    auto [x1, y1] = CanvasPixel(1360, 960);
    int white = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* c = shot.At(x, y);
            white += c[0] > 230 && c[1] > 230 && c[2] > 230;
        }
    EXPECT_GT(white, 400);
}

}  // namespace
}  // namespace mr

namespace mr {
namespace {

// A screenshot that cannot be taken fails the run with exit code 4 and says why.
struct RefusedShot {
    std::string name;
    std::string prefix;     // before the binary
    std::string flags;      // beside the scene and size
    std::string file;       // where the screenshot should go
    std::string reason;     // the output says this
};
void PrintTo(const RefusedShot& c, std::ostream* os) { *os << c.name; }

class ScreenshotRefused : public ::testing::TestWithParam<RefusedShot> {};

TEST_P(ScreenshotRefused, FailsTheRunWithCodeFourAndItsReason) {
    testing::TempDir dir;
    const RefusedShot& c = GetParam();
    std::string file = c.file.empty() ? dir.File("shot.png") : c.file;
    auto run = testing::RunGame("--data-dir " + dir.Dir() + " " + c.flags + " --scene visual-test --size 640x320 " +
                                    "--screenshot " + file,
                                c.prefix == "xvfb" ? testing::UnderXvfb() : c.prefix);
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.File("shot.png")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotRefused,
    ::testing::Values(
        RefusedShot{"WindowFileCannotBeWritten", "xvfb", "--frames 3", "/no/such/dir/shot.png", "/no/such/dir/shot.png"},
        RefusedShot{"HeadlessFileCannotBeWritten", "env -u DISPLAY", "--headless --frames 3", "/no/such/dir/shot.png",
                    "/no/such/dir/shot.png"},
        // glvnd finds no EGL driver at all
        RefusedShot{"HeadlessWithoutEgl", "env -u DISPLAY __EGL_VENDOR_LIBRARY_FILENAMES=/no/such/vendor.json",
                    "--headless --frames 3", "", "--screenshot cannot draw without a display"},
        RefusedShot{"WindowWithNoFrame", "xvfb", "--frames 0", "", "no frame was drawn"},
        RefusedShot{"HeadlessWithNoFrame", "env -u DISPLAY", "--headless --frames 0", "", "no frame was drawn"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mr
