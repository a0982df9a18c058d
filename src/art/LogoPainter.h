#pragma once
// The "MAZE RALLY" title art: a maze badge, the title in chunky letters and a small car.
#include "engine/draw/Image.h"

namespace mr {

class PixelCanvas;

class LogoPainter {
public:
    // The title art at screen size (1024 x 400).
    static ImagePtr Paint();

private:
    // The badge with faint maze walls.
    static void Badge(PixelCanvas& c);
    // The small car speeding out of the badge.
    static void Car(PixelCanvas& c);
};

}  // namespace mr
