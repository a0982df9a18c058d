/*
 * Works out how many screen pixels one layout unit takes, blending the width and height ratios as
 * powers of two.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/platform/Screen.h"

namespace mr {

float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float lw = std::log2(Screen::width / referenceResolution.x);
    float lh = std::log2(Screen::height / referenceResolution.y);
    // With a width ratio of 2, a height ratio of 1 and a match of 0.5, the exponent is 0.5 and the
    // factor about 1.41.
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
    float f = ScaleFactor();
    return {Screen::width / f, Screen::height / f};
}

}  // namespace mr
