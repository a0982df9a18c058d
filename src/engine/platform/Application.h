#pragma once
// What the running program tells the game about its window and what the game
// may ask of it: focus changes and a request to quit.
#include <functional>

#include "engine/scene/EventList.h"

namespace mr {

class Application {
public:
    // Raised with false when the window loses the focus and with true when it gets it back.
    static inline EventList<bool> FocusChanged;
    // Whether the window has the focus now (headless runs always have it).
    static inline bool isFocused = true;
    // Set by the game to ask the driver to stop after the current frame.
    static inline bool quitRequested = false;
    // Set by the game when a setting owns full screen: the full-screen key flips it (true when it did).
    static inline std::function<bool()> fullScreenKey;

    // Asks the driver to stop after the current frame.
    static void Quit() { quitRequested = true; }
    // Records a focus change and tells every subscriber, once per change.
    static void SetFocused(bool focused) {
        if (focused == isFocused) return;
        isFocused = focused;
        FocusChanged.Raise(focused);
    }
};

}  // namespace mr
