// The functions the page's script calls into the game: touches, page state,
// and the probes that browser tests read.
#include <emscripten.h>

#include <string>

#include "device/web/BrowserPage.h"
#include "device/web/PageProbe.h"

extern "C" {

// A touch on the canvas: phase 0 down, 1 moved, 2 up or cancelled; (x, y) in drawing pixels, y up.
EMSCRIPTEN_KEEPALIVE void mazerally_touch(int phase, long finger, double x, double y) {
    mr::BrowserPage* page = mr::BrowserPage::current;
    if (!page) return;
    mr::Vec2 at{float(x), float(y)};
    if (phase == 0) page->touches().Begin(finger, at);
    else if (phase == 1) page->touches().Move(finger, at);
    else page->touches().End(finger, at);
}

// The page is hidden or upright (1), or visible in landscape (0).
EMSCRIPTEN_KEEPALIVE void mazerally_page_away(int away) {
    if (mr::BrowserPage* page = mr::BrowserPage::current) page->SetAway(away != 0);
}

// The player touched, clicked or pressed a key (called within the browser's event handler).
EMSCRIPTEN_KEEPALIVE void mazerally_gesture() {
    if (mr::BrowserPage* page = mr::BrowserPage::current) page->Gesture();
}

// A named object's rectangle on the page, as JSON (tests).
EMSCRIPTEN_KEEPALIVE const char* mazerally_probe_rect(const char* name) {
    static std::string answer;
    answer = mr::PageProbe::PageRect(name);
    return answer.c_str();
}

// A named object's world position, as JSON (tests).
EMSCRIPTEN_KEEPALIVE const char* mazerally_probe_position(const char* name) {
    static std::string answer;
    answer = mr::PageProbe::WorldPosition(name);
    return answer.c_str();
}

// The game clock, as JSON (tests).
EMSCRIPTEN_KEEPALIVE const char* mazerally_probe_clock() {
    static std::string answer;
    answer = mr::PageProbe::Clock();
    return answer.c_str();
}

}
