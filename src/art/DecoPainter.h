#pragma once
// Decorations drawn over wall tiles and small loose props lying on the road, per chapter.
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace mr {

class Canvas;

class DecoPainter {
public:
    // Decoration n (0 to 3) of a chapter, on a transparent tile.
    static ImagePtr Deco(int chapter, int n);
    // Road prop n (0 or 1) of a chapter, on a transparent tile.
    static ImagePtr RoadProp(int chapter, int n);

private:
    // A round leafy tree crown seen from above.
    static void Tree(Canvas& c);
    // A clipped hedge across the tile.
    static void Hedge(Canvas& c);
    // A park bench: wooden slats on iron legs.
    static void Bench(Canvas& c);
    // A bed of soil with flowers.
    static void FlowerBed(Canvas& c);
    // A saguaro cactus with two arms.
    static void Cactus(Canvas& c);
    // A few rounded boulders.
    static void Boulders(Canvas& c);
    // Bleached bones and a small skull.
    static void Bones(Canvas& c);
    // A dry thorn bush.
    static void DryBush(Canvas& c);
    // A snowy pine seen from above.
    static void Pine(Canvas& c);
    // A snowman with a hat and a carrot nose.
    static void Snowman(Canvas& c);
    // A patch of ice with cracks.
    static void IcePatch(Canvas& c);
    // A frosted bush.
    static void FrozenBush(Canvas& c);
    // A traffic cone seen from above.
    static void Cone(Canvas& c);
    // A round iron manhole cover.
    static void Manhole(Canvas& c);
    // A rolling tumbleweed.
    static void Tumbleweed(Canvas& c);
    // A dark oil stain with a sheen.
    static void OilStain(Canvas& c);
    // A pile of road salt.
    static void SaltPile(Canvas& c);
    // A shallow puddle.
    static void Puddle(Canvas& c);
    // An irregular blob outline around a centre (for stains, puddles, ice).
    static std::vector<Vec2> Blob(Vec2 centre, float radius, float wobble, unsigned seed);
};

}  // namespace mr
