#pragma once
// A user-interface text.
#include <string>

#include "engine/scene/Component.h"
#include "engine/math/Math.h"

namespace mr {

class UIText : public Cloneable<UIText> {
public:
    enum class Align { Left, Center, Right };
    std::string text;                 // UTF-8
    float fontSize = 48;              // canvas units
    Color color = Color::White();
    Align alignment = Align::Center;
    bool bold = false;
    bool raycastTarget = false;       // texts let presses through unless asked
};

}  // namespace mr
