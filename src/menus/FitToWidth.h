#pragma once
// Shrinks a row of fixed width, evenly, to its parent's width less a margin at each side,
// so that a narrow screen (4:3) shows the whole row instead of cutting its ends off.
#include "engine/scene/Behaviour.h"

namespace mr {

class FitToWidth : public Cloneable<FitToWidth, Behaviour> {
public:
    float width = 0;     // the row's own width, in its parent's units
    float margin = 0;    // kept clear at each side

protected:
    void LateUpdate() override;    // follows the screen's size every frame
};

}  // namespace mr
