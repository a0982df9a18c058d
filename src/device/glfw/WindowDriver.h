#pragma once
// The game in a window: the main loop (Game Loop pattern) of input, one
// scene step with the clock's frame time, sound, painting and the swap; a
// screenshot of the last frame when the run stops. A frame that shows what the
// last painted one showed is not painted again; on the desktop frames start at
// most at the display's rate. In the browser the loop is handed to
// emscripten_set_main_loop.
#include <memory>
#include <string>

#include "device/al/SoundOutput.h"
#include "device/gl/GlPainter.h"
#include "device/glfw/FrameClock.h"
#include "device/glfw/FramePacer.h"
#include "device/glfw/GamepadInput.h"
#include "device/glfw/Window.h"
#include "device/glfw/WindowInput.h"
#include "device/headless/FrameInput.h"
#include "device/headless/RunOptions.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/draw/RepaintCheck.h"
#ifdef __EMSCRIPTEN__
#include "device/web/BrowserPage.h"
#endif

namespace mr {

class WindowDriver {
public:
    // A frame's time for building a scene in the background, beyond its first step: short enough that the
    // frame, its longest step and its painting leave a phone's page free to answer a tap.
    static constexpr double kBuildSecondsPerFrame = 0.004;
    // Frames further apart than this come from a page the browser draws seldom (one behind another): what is
    // made in slices before the first frame is then made at once, as no one is waiting on that page.
    static constexpr double kSeldomFrameSeconds = 0.25;

    explicit WindowDriver(const RunOptions& options);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // Opens the window, the painter and the sound; false when there is no window to be had.
    bool Start();
    // One frame; false once the run should stop.
    bool Frame();
    // Ends the run: the screenshot, the sound, the window. Returns the exit code.
    int Finish();

    // Runs the whole game: Start, Frame until it stops, Finish. Returns the exit code.
    static int Run(const RunOptions& options);

    long framesDone() const { return frameCount; }
    long framesPainted() const { return paintCount; }
    const GlPainter& painter() const { return glPainter; }

private:
    // Builds the active scene's drawing list and paints it into the framebuffer when it shows something new
    // (or `always`); whether it painted.
    bool Paint(bool always);
    // On the desktop, unless the frame time is fixed: rests until the next frame is due.
    void RestBeforeNextFrame();
    // Lets the game reach full screen and, where the platform has it, vibration.
    void OfferDeviceHooks();
    // Before the first frame: a slice of the fonts' baking (all of it where frames come seldom); whether done.
    bool BakeFontsBeforeFirstFrame();

    RunOptions options;
    Window window;
    DrawListBuilder drawing;
    GlPainter glPainter;
    SoundOutput sound;
    FrameInput input;
    GamepadInput gamepads;
    std::unique_ptr<WindowInput> windowInput;
#ifdef __EMSCRIPTEN__
    std::unique_ptr<BrowserPage> page;   // touch, page state and saves in the browser
#endif
    FrameClock clock;
    FramePacer pacer{FramePacer::kUnknownRate};
    RepaintCheck repaint;
    long frameCount = 0;
    long paintCount = 0;
    double lastBakeAt = -1;   // when the last slice of the fonts was baked (-1: none yet)
    int exitCode = 0;
    bool firstFrameReported = false;
};

}  // namespace mr
