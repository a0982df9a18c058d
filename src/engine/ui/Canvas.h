#pragma once
// The root of a user interface: laid out in reference units, scaled to the screen.
#include "engine/scene/Component.h"
#include "engine/math/Math.h"

namespace mr {

class Canvas : public Cloneable<Canvas> {
public:
    Vec2 referenceResolution{1920, 1080};   // the layout's design size
    float matchWidthOrHeight = 1;           // 0 scales by width, 1 by height
    int sortingOrder = 0;                   // canvases with a higher order draw on top

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas size in its own units for the current screen.
    Vec2 Size() const;
};

}  // namespace mr
