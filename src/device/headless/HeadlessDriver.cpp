/*
 * Repeats the windowed frame's order of input, step and drawing list, but with a constant dt and a
 * painter that only stores the list. It returns 0 after the frame count or a quit, and 3 as soon
 * as the script is refused.
 */
#include "device/headless/HeadlessDriver.h"

#include <iostream>

#include "device/headless/FrameInput.h"
#include "device/headless/NullPainter.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/DrawListBuilder.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Trace.h"

namespace mr {

int HeadlessDriver::Run(const RunOptions& options) {
    if (!options.screenshot.empty())
        std::cerr << "mazerally: --screenshot needs the window (drawing needs GL); none written headless\n";
    FrameInput input(options.script);
    DrawListBuilder drawing;
    NullPainter painter;
    // A negative count means no limit in a window, but here nobody could close the run, so it
    // becomes kDefaultFrames: 600 steps, or 10 seconds of game time at the default dt of 1/60.
    long frames = options.frames < 0 ? kDefaultFrames : options.frames;
    for (long i = 0; i < frames && !Application::quitRequested; ++i) {
        std::string error;
        if (!input.BeforeFrame(error)) {
            std::cerr << "mazerally: " << error << "\n";
            return 3;
        }
        SceneManager::Step(options.dt);
        // Asked for after the step, so a scene that became active during it is the one drawn.
        if (Scene* scene = SceneManager::active()) painter.Paint(drawing.Build(*scene, Screen::width, Screen::height));
        AudioSource::DrainOneShots();   // nothing hears them
        if (i == 0) Trace::Emit("first_frame");   // start-up ends here
    }
    return 0;
}

}  // namespace mr
