#pragma once
// What a button is for, to the keys and the gamepad: the main button of its
// panel or screen (Enter, A / Cross) or the way back (B / Circle). Among the
// shown buttons of a role the topmost is pressed; a higher rank wins among
// buttons drawn by the same canvas.
#include "engine/scene/Component.h"

namespace mr {

class ButtonRole : public Cloneable<ButtonRole> {
public:
    enum class Role { Main, Back };
    bool main = false;   // the main button of its panel or screen
    bool back = false;   // the way back of its panel or screen
    int rank = 0;        // wins over a lower rank on the same canvas (the next level over the menu)

    // Whether the button has `role`.
    bool Has(Role role) const { return role == Role::Main ? main : back; }
};

}  // namespace mr
