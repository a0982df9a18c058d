#pragma once
// Shows an overlay (its child "Bar") only while one of the listed screens is shown.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace mr {

class ShowOnScreens : public Cloneable<ShowOnScreens, Behaviour> {
public:
    std::vector<GameObject*> screens;   // the screens the overlay belongs to
    GameObject* bar = nullptr;          // what is shown

protected:
    void LateUpdate() override;         // follows the screens every frame
};

}  // namespace mr
