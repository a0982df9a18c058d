#pragma once
// Interface icons at screen size: hearts, token, lock, transport controls, arrows, counters.
#include <vector>

#include "engine/draw/Image.h"
#include "engine/math/Math.h"

namespace mr {

class PixelCanvas;

class IconPainter {
public:
    // Size of an icon, pixels per side.
    static constexpr int kSize = 128;

    // A full red heart.
    static ImagePtr HeartFull();
    // An empty heart: its outline only.
    static ImagePtr HeartEmpty();
    // A gold coin with a rim and a star.
    static ImagePtr Token();
    // A padlock.
    static ImagePtr Lock();
    // Two bars.
    static ImagePtr Pause();
    // A right-pointing triangle.
    static ImagePtr Play();
    // A cog wheel with eight teeth: the settings.
    static ImagePtr Gear();
    // A thick arrow; direction 0 left, 1 right, 2 up, 3 down.
    static ImagePtr Arrow(int direction);
    // The alarm clock.
    static ImagePtr Clock();
    // The jerry can.
    static ImagePtr Fuel();
    // The flag.
    static ImagePtr Flag();
    // A gold star.
    static ImagePtr Star();
    // A garage: a house with a roll-up door.
    static ImagePtr Garage();
    // A house.
    static ImagePtr Home();
    // A circular arrow.
    static ImagePtr Restart();
    // A play sign in a screen: watch a video.
    static ImagePtr Video();

    // The heart outline fitting a box (for shared drawings).
    static std::vector<Vec2> HeartShape(Vec2 centre, float size);
    // The points of a five-pointed star.
    static std::vector<Vec2> StarShape(Vec2 centre, float outer, float inner);

private:
    // Adds the soft shadow and hands the icon over at screen scale.
    static ImagePtr Finish(PixelCanvas& c);
};

}  // namespace mr
