#pragma once
// The game's icon for home screens and app lists: the maze badge with the car, square.
#include "engine/Image.h"

namespace mr {

class AppIconPainter {
public:
    // The icon, `size` pixels per side.
    static ImagePtr Paint(int size);

private:
    static constexpr int kDrawSize = 512;   // pixels per side the icon is drawn at
};

}  // namespace mr
