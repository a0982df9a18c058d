#pragma once
// Fades and blocks a whole user-interface subtree.
#include "engine/scene/Component.h"

namespace mr {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;             // multiplies every element below
    bool interactable = true;    // buttons below take clicks
    bool blocksRaycasts = true;  // elements below take pointer input
};

}  // namespace mr
