#pragma once
// What the page's tests may read of the running game: where a named object
// stands on the page and in the world, and the game clock. Answers are JSON texts.
#include <string>

namespace mr {

class PageProbe {
public:
    // {"x","y","w","h"} of a named object's rectangle in CSS pixels from the canvas's top-left; "null" when none.
    static std::string PageRect(const std::string& nameOrPath);
    // {"x","y"} of a named object's world position; "null" when none.
    static std::string WorldPosition(const std::string& nameOrPath);
    // {"frame","time","scale"}: frames stepped, seconds of game time, the time scale (0 while the game is held).
    static std::string Clock();
};

}  // namespace mr
