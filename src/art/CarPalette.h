#pragma once
// The body colours each car model comes in.
#include <vector>

#include "engine/math/Math.h"

namespace mr {

class CarPalette {
public:
    // Number of colours every model offers.
    static constexpr int kColorsPerModel = 7;
    // The tint colours of a model (multiplied into its light body); colour 0 is the default.
    // Models outside 0..19 wrap around.
    static std::vector<Color> CarColors(int model);
};

}  // namespace mr
