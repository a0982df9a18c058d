#pragma once
// Shows at a glance whether a button can be pressed.
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

// Dims its button's image while the button is not interactable.
class ButtonLook : public Cloneable<ButtonLook, Behaviour> {
public:
    Color usable = Color::White();                   // the image's colour while the button can be pressed
    Color unusable = Color::Hex(0x5d666c, 0.8f);     // the image's colour while it cannot

protected:
    // Follows the button's state.
    void LateUpdate() override;
};

}  // namespace mr
