#pragma once
// The ground tiles of a chapter: road, wall variants and the tile that closes the parking.
#include "art/Chapter.h"
#include "engine/draw/Image.h"

namespace mr {

class PixelCanvas;

class TilePainter {
public:
    // Tile size in pixels (one world unit) the art is laid out in; the tiles can be painted at any size
    // (the size they are shown at), the layout scaled to it.
    static constexpr int kTile = int(kPixelsPerUnit);

    // Seamless asphalt of a chapter, `size` pixels square.
    static ImagePtr Road(int chapter, int size = kTile);
    // Wall ground variant n (0 to 3) of a chapter.
    static ImagePtr Wall(int chapter, int n, int size = kTile);
    // A wall-like tile with a striped concrete barrier: the parking is closed.
    static ImagePtr Block(int chapter, int size = kTile);

private:
    // Fills a canvas with wall ground variant n.
    static void WallGround(PixelCanvas& c, const Chapter& ch, int chapter, int n);
    // Grass with blades, and daisies when `flowers`.
    static void Lawn(PixelCanvas& c, const Chapter& ch, bool flowers);
    // Red brick in running bond, with ivy when `ivy`.
    static void Bricks(PixelCanvas& c, const Chapter& ch, bool ivy);
    // Rippled sand, with pebbles when `pebbles`.
    static void Sand(PixelCanvas& c, const Chapter& ch, bool pebbles);
    // Ochre rock: cracked plates, or layered bands when `strata`.
    static void Rock(PixelCanvas& c, const Chapter& ch, bool strata);
    // Snowbank; variant 1 sparkles, 2 pine twigs.
    static void Snow(PixelCanvas& c, const Chapter& ch, int variant);
    // Packed icy snow with pale cracks.
    static void Ice(PixelCanvas& c, const Chapter& ch);
    // A repeatable random value for a pixel (0 to 1).
    static float Grain(int x, int y, uint32_t seed);
    // A repeatable random value for the canvas pixel holding a pixel centre `px` (0 to 1).
    static float Grain(Vec2 px, uint32_t seed) { return Grain(int(px.x), int(px.y), seed); }
    // Layout units (kTile across) per pixel of a canvas.
    static float UnitsPerPixel(const PixelCanvas& c);
};

}  // namespace mr
