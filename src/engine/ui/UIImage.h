#pragma once
// A user-interface picture: plain colour or sprite, sliced or filled, and
// whether it takes pointer input.
#include "engine/scene/Component.h"
#include "engine/draw/Image.h"
#include "engine/math/Math.h"

namespace mr {

class UIImage : public Cloneable<UIImage> {
public:
    enum class Type { Simple, Sliced, Filled };
    ImagePtr sprite;                  // nullptr: a plain rectangle of `color`
    Color color = Color::White();
    Type type = Type::Simple;
    float fillAmount = 1;             // Filled: the part shown from the left, 0..1
    bool raycastTarget = true;        // takes pointer input (and blocks what is below)
    bool preserveAspect = false;      // Simple: fit the sprite inside the rectangle
};

}  // namespace mr
