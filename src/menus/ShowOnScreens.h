#pragma once
// Shows an overlay (its child "Bar") only while one of the listed screens is shown
// (and, when it has one, while its further condition holds).
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace mr {

class ShowOnScreens : public Cloneable<ShowOnScreens, Behaviour> {
public:
    std::vector<GameObject*> screens;   // the screens the overlay belongs to
    GameObject* bar = nullptr;          // what is shown
    std::function<bool()> also;         // a further condition (none: the screens alone decide)

protected:
    void LateUpdate() override;         // follows the screens every frame
};

}  // namespace mr
