#pragma once
// Decorations drawn over wall tiles and small loose props lying on the road, per chapter.
#include <vector>

#include "engine/draw/Image.h"
#include "engine/math/Math.h"

namespace mr {

class PixelCanvas;

class DecoPainter {
public:
    // Decoration n (0 to 3) of a chapter, on a transparent tile `size` pixels square (laid out at the
    // sprites' own scale and resampled to other sizes).
    static ImagePtr Deco(int chapter, int n, int size = int(kPixelsPerUnit));
    // Road prop n (0 or 1) of a chapter, on a transparent tile.
    static ImagePtr RoadProp(int chapter, int n);

private:
    // A round leafy tree crown seen from above.
    static void Tree(PixelCanvas& c);
    // A clipped hedge across the tile.
    static void Hedge(PixelCanvas& c);
    // A park bench: wooden slats on iron legs.
    static void Bench(PixelCanvas& c);
    // A bed of soil with flowers.
    static void FlowerBed(PixelCanvas& c);
    // A saguaro cactus with two arms.
    static void Cactus(PixelCanvas& c);
    // A few rounded boulders.
    static void Boulders(PixelCanvas& c);
    // Bleached bones and a small skull.
    static void Bones(PixelCanvas& c);
    // A dry thorn bush.
    static void DryBush(PixelCanvas& c);
    // A snowy pine seen from above.
    static void Pine(PixelCanvas& c);
    // A snowman with a hat and a carrot nose.
    static void Snowman(PixelCanvas& c);
    // A patch of ice with cracks.
    static void IcePatch(PixelCanvas& c);
    // A frosted bush.
    static void FrozenBush(PixelCanvas& c);
    // A traffic cone seen from above.
    static void Cone(PixelCanvas& c);
    // A round iron manhole cover.
    static void Manhole(PixelCanvas& c);
    // A rolling tumbleweed.
    static void Tumbleweed(PixelCanvas& c);
    // A dark oil stain with a sheen.
    static void OilStain(PixelCanvas& c);
    // A pile of road salt.
    static void SaltPile(PixelCanvas& c);
    // A shallow puddle.
    static void Puddle(PixelCanvas& c);
    // An irregular blob outline around a centre (for stains, puddles, ice).
    static std::vector<Vec2> Blob(Vec2 centre, float radius, float wobble, unsigned seed);
};

}  // namespace mr
