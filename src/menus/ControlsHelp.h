#pragma once
// The controls written for what the player uses: touch when the last press came from a
// finger, keys and pad otherwise.
#include <string>

#include "engine/scene/Behaviour.h"

namespace mr {

class UIText;

class ControlsHelp : public Cloneable<ControlsHelp, Behaviour> {
public:
    UIText* text = nullptr;      // where the controls are written
    std::string touchHelp;       // for a touch screen
    std::string keysHelp;        // for keys and gamepads

protected:
    void Update() override;      // follows the last press while shown
};

}  // namespace mr
