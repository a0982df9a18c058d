#pragma once
// The enemy cars: dark patrol cars with a red-blue light bar, complete sprites.
#include "engine/draw/Image.h"

namespace mr {

class EnemyPainter {
public:
    // Number of enemy looks.
    static constexpr int kCount = 4;
    // The finished sprite of enemy look k (0 to 3), pointing up.
    static ImagePtr Paint(int k);

private:
    // The red-blue light bar with its glow, across the roof at row y.
    static void LightBar(class PixelCanvas& c, float cx, float y, float halfWidth);
};

}  // namespace mr
