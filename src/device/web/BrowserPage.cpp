#include "device/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "device/web/SaveMirror.h"
#include "engine/platform/Application.h"

namespace mr {

BrowserPage::BrowserPage(Window& w, SoundOutput& s, bool withSound) : window(w), sound(s), withSound(withSound) {
    current = this;
    SaveMirror::Install();
    EM_ASM({ Module.mazerallyPage.start(); });
}

BrowserPage::~BrowserPage() {
    if (current == this) current = nullptr;
}

void BrowserPage::BeforeFrame() {
    int width = EM_ASM_INT({ return Module.mazerallyPage.drawingSize()[0]; });
    int height = EM_ASM_INT({ return Module.mazerallyPage.drawingSize()[1]; });
    if (width <= 0 || height <= 0) return;
    // Set on the canvas itself: the window library's resize would also leave full screen.
    int canvasWidth = 0, canvasHeight = 0;
    emscripten_get_canvas_element_size("#canvas", &canvasWidth, &canvasHeight);
    if (width != canvasWidth || height != canvasHeight) emscripten_set_canvas_element_size("#canvas", width, height);
}

void BrowserPage::FirstFrameDrawn() { EM_ASM({ Module.mazerallyPage.firstFrame(); }); }

void BrowserPage::SetAway(bool away) {
    // As on the desktop when the window loses the focus: a run in play pauses.
    Application::SetFocused(!away);
    sound.SetMuted(away);
}

void BrowserPage::Gesture() {
    // Opened within the gesture, the browser's audio context starts at once; before one it would be held.
    if (withSound && !sound.open()) sound.Open();
}

}  // namespace mr
