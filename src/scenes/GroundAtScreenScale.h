#pragma once
// Keeps the maze's ground tiles painted at the size one world unit is shown at on the screen, so that the
// painter can draw them texel for pixel; paints them again when that size changes.
#include <vector>

#include "engine/draw/Image.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class Camera;
class SpriteLibrary;

class GroundAtScreenScale : public Cloneable<GroundAtScreenScale, Behaviour> {
public:
    static constexpr int kSmallest = 8, kLargest = 512;   // tile sizes painted, pixels

    const Camera* camera = nullptr;        // whose view sets the scale
    const SpriteLibrary* art = nullptr;    // where the ground tiles are

    // The whole pixels a tile is painted at for a camera showing `unitsAcross` units on `screenWidth` pixels.
    static int TileSize(float unitsAcross, int screenWidth);

protected:
    void LateUpdate() override;   // paints the tiles again when the scale changed

private:
    // Paints every ground tile at `size` pixels, in place, so that every map holding one shows it; false
    // while some tile is not drawn yet.
    bool Repaint(int size);

    int paintedSize = 0;   // 0 before the first frame
};

}  // namespace mr
