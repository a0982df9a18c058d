// The real window under Xvfb (a 2160 x 1080 screen) and the full-screen setting: the settings'
// switch fills the screen with the window and saves the choice; F11 in the next run, which opens
// full as the choice says, brings the window back to its own size and the choice to Off. What the
// window does is read from the screenshot's size, what the game keeps from Settings.json.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "engine/data/Json.h"
#include "support/CommandLineRun.h"

namespace mr {
namespace {

using testing::TempDir;

struct Outcome {
    int width = 0, height = 0;   // the last frame's size
    Json saved;                  // Settings.json after the run
    std::string output;
};

// A window run of the main scene at 1280 x 640 that taps the settings open and then does `then`.
Outcome RunSettings(const TempDir& dir, const std::string& name, const std::string& then) {
    const std::string script = dir.Write(name + ".jsonl", "{\"at\": 1, \"tap\": \"SettingsButton\"}\n" + then + "\n");
    const std::string shot = dir.File(name + ".png");
    Outcome out;
    out.output = testing::RunGame("--data-dir " + dir.Dir() + " --scene Main --size 1280x640 --dt 0.0166667 --frames 240" +
                                      " --script " + script + " --screenshot " + shot,
                                  testing::UnderXvfb())
                     .output;
    int channels = 0;
    stbi_info(shot.c_str(), &out.width, &out.height, &channels);
    std::ifstream in(dir.File("Settings.json"));
    std::stringstream text;
    text << in.rdbuf();
    ParseJson(text.str(), out.saved);
    return out;
}

TEST(FullScreenWindow, TheSettingAndTheWindowFollowEachOther) {
    TempDir dir;
    struct Step { const char* name; const char* then; int width, height; bool saved; };
    const Step steps[] = {
        {"switched-on", R"({"at": 2.5, "tap": "FullScreenSwitch"})", 2160, 1080, true},
        {"f11-off", R"({"at": 2.5, "key": "f11"})", 1280, 640, false},
        {"f11-on", R"({"at": 2.5, "key": "f11"})", 2160, 1080, true},
        {"switched-off", R"({"at": 2.5, "tap": "FullScreenSwitch"})", 1280, 640, false},
    };
    for (const Step& s : steps) {
        const Outcome out = RunSettings(dir, s.name, s.then);
        EXPECT_EQ(out.width, s.width) << s.name << "\n" << out.output;
        EXPECT_EQ(out.height, s.height) << s.name;
        ASSERT_TRUE(out.saved.is_object()) << s.name << ": no settings saved\n" << out.output;
        EXPECT_EQ(out.saved.value("fullScreen", !s.saved), s.saved) << s.name;
    }
}

}  // namespace
}  // namespace mr
