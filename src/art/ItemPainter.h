#pragma once
// The six collectible items, each its own shape and colour, on a transparent tile.
#include "engine/draw/Image.h"
#include "engine/math/Math.h"

namespace mr {

class PixelCanvas;

class ItemPainter {
public:
    // A red pennant on a white pole.
    static ImagePtr Flag();
    // A round alarm clock with a white face and two bells.
    static ImagePtr Clock();
    // A red jerry can with a handle and a spout.
    static ImagePtr Fuel();
    // A three-spoke steering wheel.
    static ImagePtr Rudder();
    // A rear-view mirror: a rounded glass on a stalk.
    static ImagePtr Mirror();
    // A carburetor: a metal body with a round intake.
    static ImagePtr Carburetor();

    // Draws the alarm clock centred at c with body radius r (shared with the icons and hints).
    static void DrawClock(PixelCanvas& c, float cx, float cy, float r);
    // Draws the jerry can inside a box (shared with the icons and hints).
    static void DrawCan(PixelCanvas& c, float x0, float y0, float x1, float y1);
    // Draws the flag with its pole foot at (x, y), the given pole height and cloth colour.
    static void DrawFlag(PixelCanvas& c, float x, float y, float height, Color cloth = Color::Hex(0xe8352b));

private:
    // Adds the shadow and hands the tile over.
    static ImagePtr Finish(PixelCanvas& c);
};

}  // namespace mr
