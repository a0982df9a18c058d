// The loading scene's fit to screens twice (or 2.05 times) as wide as high, and the logged ratio.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"
#include "menus/LoadSceneScreenSize.h"

namespace mr {
namespace {

// Builds a small scene for each screen size, runs one frame of LoadSceneScreenSize in it and
// compares the background's scale, the two anchored positions and the traced ratio with the
// expected row. Screen, Time and Trace are global state, so each case sets the size and resets the
// clock before it builds its scene. The end switches the trace off and puts a 2160x1080 screen
// back.
constexpr float kDt = 1.f / 60;

TEST(LoadSceneScreenSizeTest, FitsTwoToOneAndWiderScreensAndLogsTheRatio) {
    struct Case { int w, h; Vec3 scale; Vec2 text, picture; const char* logged; };
    // The 16:9 row expects scale 1 and the same {7, 7} and {9, 9} that are set below, so a
    // narrower screen must be left as it was.
    const Case cases[] = {
        {2160, 1080, {0.67f, 0.58f, 1}, {52, -110}, {501, -101}, "screenSize: 2"},
        {2214, 1080, {0.67f, 0.55f, 1}, {52, -116}, {501, -111}, "screenSize: 2.05"},
        {1920, 1080, {1, 1, 1}, {7, 7}, {9, 9}, "screenSize: 1.7777778"},
    };
    std::ostringstream trace;
    Trace::Enable(&trace);
    for (const Case& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        Time::Reset();
        Scene scene("fit");
        GameObject& o = scene.CreateObject("Fit");
        auto& fit = o.AddComponent<LoadSceneScreenSize>();
        GameObject& bg = scene.CreateObject("Background");
        fit.bgTransform = &bg;
        fit.dialogueText = &scene.CreateObject("Text").AddComponent<RectTransform>();
        fit.dialogueImg = &scene.CreateObject("Picture").AddComponent<RectTransform>();
        fit.dialogueText->anchoredPosition = {7, 7};
        fit.dialogueImg->anchoredPosition = {9, 9};
        scene.Begin();
        // Drops what starting the scene traced, so the text found below comes from the frame.
        trace.str("");
        Time::Advance(kDt);
        scene.Frame();
        EXPECT_EQ(bg.transform.localScale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(fit.dialogueText->anchoredPosition, c.text) << c.w << "x" << c.h;
        EXPECT_EQ(fit.dialogueImg->anchoredPosition, c.picture) << c.w << "x" << c.h;
        // The closing quote matters: without it "screenSize: 2" would also match "screenSize:
        // 2.05".
        EXPECT_NE(trace.str().find(std::string("\"text\":\"") + c.logged + "\""), std::string::npos) << trace.str();
    }
    Trace::Enable(nullptr);
    Screen::width = 2160;
    Screen::height = 1080;
}

}  // namespace
}  // namespace mr
