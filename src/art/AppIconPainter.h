#pragma once
// The game's icon for home screens and app lists: the maze badge with the car, square.
#include "engine/draw/Image.h"

namespace mr {

class AppIconPainter {
public:
    // The icon, `size` pixels per side.
    static ImagePtr Paint(int size);
    // The icon for launchers that cut their own shape out of it: the badge within the middle four fifths (the
    // part every shape keeps) on the badge's blue filling the whole square.
    static ImagePtr PaintMaskable(int size);

private:
    static constexpr int kDrawSize = 512;   // pixels per side the icon is drawn at
    static constexpr float kSafeZone = 0.8f;  // what a maskable icon's every shape keeps, of its side
};

}  // namespace mr
