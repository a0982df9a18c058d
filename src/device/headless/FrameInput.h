#pragma once
// The input side of every frame, whichever driver runs it: scripted events
// due now, then held keys turned into pointer input for the active scene.
#include <string>

#include "device/glfw/KeyboardControls.h"
#include "device/headless/ScriptPlayer.h"

namespace mr {

class FrameInput {
public:
    explicit FrameInput(ScriptPlayer* script) : script(script) {}
    // Before a frame: false with a message when the script cannot go on.
    bool BeforeFrame(std::string& error);

    KeyboardControls keys;   // the keyboard's held keys

private:
    ScriptPlayer* script;
};

}  // namespace mr
