#include "device/headless/HeadlessDriver.h"

#include <iostream>
#include <memory>

#include "device/gl/GlPainter.h"
#include "device/gl/Screenshot.h"
#include "device/headless/FrameInput.h"
#include "device/headless/NullPainter.h"
#include "device/headless/OffscreenGl.h"
#include "engine/platform/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/data/Trace.h"

namespace mr {

namespace {
// The exit code of a screenshot that cannot be taken.
constexpr int kNoScreenshot = 4;
// The last frames drawn with GL for a screenshot: the painter's atlas is in use from its second frame.
constexpr long kDrawnFrames = 2;

// GL with no display for the screenshot, and the painter that draws into it.
struct OffscreenPainting {
    OffscreenGl gl;          // made first, so it goes last: the painter frees its GL objects in it
    GlPainter painter;
    bool painted = false;   // a frame has been drawn
};
}  // namespace

int HeadlessDriver::Run(const RunOptions& options) {
    std::unique_ptr<OffscreenPainting> offscreen;
    if (!options.screenshot.empty()) {
        offscreen = std::make_unique<OffscreenPainting>();
        std::string error;
        if (!offscreen->gl.Open(options.width, options.height, error) || !offscreen->painter.Start()) {
            std::cerr << "mazerally: --screenshot cannot draw without a display: "
                      << (error.empty() ? "the painter's programs do not build" : error) << "\n";
            return kNoScreenshot;
        }
    }
    FrameInput input(options.script);
    DrawListBuilder drawing;
    NullPainter painter;
    long frames = options.frames < 0 ? kDefaultFrames : options.frames;
    for (long i = 0; i < frames && !Application::quitRequested; ++i) {
        std::string error;
        if (!input.BeforeFrame(error)) {
            std::cerr << "mazerally: " << error << "\n";
            return 3;
        }
        SceneManager::Step(options.dt);
        if (Scene* scene = SceneManager::active()) {
            const DrawList& list = drawing.Build(*scene, Screen::width, Screen::height);
            painter.Paint(list);
            if (offscreen && (i >= frames - kDrawnFrames || Application::quitRequested)) {
                offscreen->painter.Paint(list);
                offscreen->painted = true;
            }
        }
        AudioSource::DrainOneShots();   // nothing hears them
        if (i == 0) Trace::Emit("first_frame");   // start-up ends here
    }
    if (!offscreen) return 0;
    if (!offscreen->painted || !Screenshot::Save(options.screenshot, options.width, options.height)) {
        std::cerr << "mazerally: cannot write the screenshot " << options.screenshot
                  << (offscreen->painted ? "" : " (no frame was drawn)") << "\n";
        return kNoScreenshot;
    }
    return 0;
}

}  // namespace mr
