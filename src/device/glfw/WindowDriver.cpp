#include "device/glfw/WindowDriver.h"

#include <chrono>
#include <iostream>
#include <limits>
#include <thread>

#define GLFW_INCLUDE_ES2
#include <GLFW/glfw3.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "device/gl/Screenshot.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceHooks.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/data/Trace.h"

namespace mr {

// The clock gets dt only for a fixed-step run and 0 otherwise. The options are copied, so Frame
// can clear the screenshot path without changing the caller's.
WindowDriver::WindowDriver(const RunOptions& o)
    : options(o), input(o.script), clock(o.fixedDt ? o.dt : 0) {}

WindowDriver::~WindowDriver() {
    DeviceHooks::setFullScreen = nullptr;
    DeviceHooks::fullScreenNow = nullptr;
    DeviceHooks::vibrate = nullptr;
    windowInput.reset();
    sound.Close();
}

bool WindowDriver::Start() {
    Window::PrepareProcess();
    // The fonts and the sound device need no window: they are made ready while it opens
    // (the browser, which has no threads and lets sound start only at a gesture, opens it at the first one).
    glPainter.LoadFontsAside();
#ifndef __EMSCRIPTEN__
    if (options.sound) sound.OpenAside();
#endif
    if (!window.Open(options.width, options.height, "Maze Rally")) return false;
    if (!glPainter.Start()) return false;
    windowInput = std::make_unique<WindowInput>(window, input.keys);
#ifdef __EMSCRIPTEN__
    page = std::make_unique<BrowserPage>(window, sound, options.sound);
#endif
    OfferDeviceHooks();
    pacer = FramePacer(window.RefreshRate());
    return true;
}

void WindowDriver::OfferDeviceHooks() {
    DeviceHooks::setFullScreen = [this](bool on) { window.SetFullScreen(on); };
    DeviceHooks::fullScreenNow = [this] { return window.IsFullScreen(); };
#ifdef __EMSCRIPTEN__
    if (EM_ASM_INT({ return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0; }))
        DeviceHooks::vibrate = [](int ms) { EM_ASM({ navigator.vibrate($0); }, ms); };
#endif
}

bool WindowDriver::Paint(bool always) {
    int w = 0, h = 0;
    window.FramebufferSize(w, h);
    DrawList empty;
    empty.width = w;
    empty.height = h;
    Scene* scene = SceneManager::active();
    const DrawList& list = scene ? drawing.Build(*scene, w, h) : empty;
    if (windowInput && windowInput->TakePictureLost()) repaint.Forget();
    if (!repaint.NeedsPaint(list) && !always) return false;
    glPainter.Paint(list);
    ++paintCount;
    return true;
}

void WindowDriver::RestBeforeNextFrame() {
#ifndef __EMSCRIPTEN__
    if (options.fixedDt) return;   // tools and tests step as fast as the machine goes
    double rest = pacer.RestAfterFrame(glfwGetTime());
    if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
#endif
}

bool WindowDriver::BakeFontsBeforeFirstFrame() {
    const double now = glfwGetTime();
    const bool seldom = lastBakeAt >= 0 && now - lastBakeAt > kSeldomFrameSeconds;
    lastBakeAt = now;
    return glPainter.BakeFonts(seldom ? std::numeric_limits<double>::infinity() : kBuildSecondsPerFrame);
}

bool WindowDriver::Frame() {
    // Until the first frame the page shows its own loading bar; without threads the fonts are baked meanwhile,
    // a slice a frame, so that the page stays free to answer.
    if (frameCount == 0 && !BakeFontsBeforeFirstFrame()) return true;
#ifdef __EMSCRIPTEN__
    page->BeforeFrame();
#endif
    window.PollEvents();
    gamepads.Poll(input.keys);
    int w = 0, h = 0;
    window.FramebufferSize(w, h);
    if (w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
    std::string error;
    if (!input.BeforeFrame(error)) {
        std::cerr << "mazerally: " << error << "\n";
        exitCode = 3;
        return false;
    }
    SceneManager::Step(clock.Tick(glfwGetTime()), options.fixedDt ? 0 : kBuildSecondsPerFrame);
    sound.Update();
    ++frameCount;
    bool last = (options.frames >= 0 && frameCount >= options.frames) || Application::quitRequested ||
                window.ShouldClose();
    // A screenshot reads the frame being drawn, so the last one is painted whatever it shows.
    bool painted = Paint(last && !options.screenshot.empty());
    if (!firstFrameReported) {
        firstFrameReported = true;
#ifdef __EMSCRIPTEN__
        page->FirstFrameDrawn();
#endif
    }
    if (last) Trace::Emit("painted", {{"drawCalls", glPainter.drawCalls}, {"frames", frameCount}, {"framesPainted", paintCount}});
    if (last && !options.screenshot.empty()) {
        int fw = 0, fh = 0;
        window.FramebufferSize(fw, fh);
        if (!Screenshot::Save(options.screenshot, fw, fh)) {
            std::cerr << "mazerally: cannot write the screenshot " << options.screenshot << "\n";
            exitCode = 4;
        }
        options.screenshot.clear();
    }
    if (painted) window.SwapBuffers();
    if (frameCount == 1) Trace::Emit("first_frame");   // on screen: start-up ends here
    RestBeforeNextFrame();
    return !last;
}

int WindowDriver::Finish() {
#ifdef __EMSCRIPTEN__
    page.reset();
#endif
    DeviceHooks::setFullScreen = nullptr;
    DeviceHooks::fullScreenNow = nullptr;
    DeviceHooks::vibrate = nullptr;
    windowInput.reset();
    sound.Close();
    window.Close();
    return exitCode;
}

#ifdef __EMSCRIPTEN__
namespace {
void BrowserFrame(void* driver) {
    auto* d = static_cast<WindowDriver*>(driver);
    if (!d->Frame()) {
        emscripten_cancel_main_loop();
        d->Finish();
    }
}
}  // namespace
#endif

int WindowDriver::Run(const RunOptions& options) {
#ifdef __EMSCRIPTEN__
    // The browser calls the frames; the driver lives as long as the page.
    auto* driver = new WindowDriver(options);
    if (!driver->Start()) return 1;
    if (options.openScene && !options.openScene()) return 2;
    emscripten_set_main_loop_arg(BrowserFrame, driver, 0, 1);
    return 0;
#else
    if (options.frames == 0) {
        if (options.openScene && !options.openScene()) return 2;
        if (options.screenshot.empty()) return 0;
        std::cerr << "mazerally: cannot write the screenshot " << options.screenshot << " (no frame was drawn)\n";
        return 4;
    }
    WindowDriver driver(options);
    if (!driver.Start()) return 1;
    if (options.openScene && !options.openScene()) return 2;
    while (driver.Frame()) {
    }
    return driver.Finish();
#endif
}

}  // namespace mr
