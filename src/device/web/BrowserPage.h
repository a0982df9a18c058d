#pragma once
// The game's page in a phone's or a desktop's browser: touches reach the game
// as pointers, the canvas keeps the size the page gives it (at the device's
// pixel ratio, capped), saves are mirrored to IndexedDB, and a page that is
// hidden or turned upright pauses a run in play and goes silent. The sound
// device opens at the player's first gesture (a browser lets sound start only then).
#include "device/al/SoundOutput.h"
#include "device/glfw/Window.h"
#include "device/web/TouchInput.h"

namespace mr {

class BrowserPage {
public:
    // The page the game runs in (nullptr before it starts).
    static inline BrowserPage* current = nullptr;

    // Starts the page's side of the game: touch, page state, save mirroring; `sound` is silenced while away
    // and, when `withSound`, opened at the first gesture.
    BrowserPage(Window& window, SoundOutput& sound, bool withSound);
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // Before a frame: the canvas's drawing size follows its size on the page.
    void BeforeFrame();
    // After the first drawn frame: the page drops its loading indicator.
    void FirstFrameDrawn();
    // The page went out of sight or upright (true) or came back in landscape (false).
    void SetAway(bool away);
    // The player touched, clicked or pressed a key (called within the browser's event).
    void Gesture();

    // The fingers on the canvas.
    TouchInput& touches() { return touchInput; }

private:
    Window& window;
    SoundOutput& sound;
    bool withSound;
    TouchInput touchInput;
};

}  // namespace mr
