#pragma once
// How a run of the game goes: frame time, length, size, scripted input and
// the screenshot at the end. Shared by the window and the headless drivers.
#include <functional>
#include <string>

namespace mr {

class ScriptPlayer;

struct RunOptions {
    float dt = 1.f / 60.f;            // seconds per frame when fixed
    bool fixedDt = false;             // window runs: use dt instead of the clock
    long frames = -1;                 // stop after this many frames (-1: until quit or closed)
    int width = 2160, height = 1080;  // window or framebuffer size
    std::string screenshot;           // PNG of the last drawn frame when the run stops
    ScriptPlayer* script = nullptr;   // scripted input, or nullptr
    bool sound = true;                // window runs: open a sound device
    std::function<bool()> openScene;  // window runs: opens the first scene once the window is up; false stops
};

}  // namespace mr
