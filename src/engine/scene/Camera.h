#pragma once
// The world camera: shows a fixed number of world units across the screen's
// width, centred on its object's position.
#include "engine/scene/Component.h"
#include "engine/math/Math.h"

namespace mr {

class Camera : public Cloneable<Camera> {
public:
    float unitsAcross = 15;                      // world units across the screen's width
    Color background = Color::Hex(0x1d2327);     // cleared to before drawing

    // World units shown from top to bottom for a screen of this aspect.
    float UnitsHigh(int screenW, int screenH) const {
        return screenW > 0 ? unitsAcross * float(screenH) / float(screenW) : 0;
    }
};

}  // namespace mr
