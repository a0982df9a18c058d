#include "art/OilPainter.h"

#include "art/PixelCanvas.h"

namespace mr {

namespace {
constexpr Color kOil = Color::Hex(0x272436);
constexpr Color kDeep = Color::Hex(0x15131f);
constexpr Color kEdge = Color::Hex(0x0d0c14);
}  // namespace

ImagePtr OilPainter::Oil() {
    PixelCanvas c(kTileSide, kTileSide);
    // The puddle: a flat, lopsided pool spread across the lane, darkest at its heart, and two drops beside it.
    const std::vector<Vec2> pool{{18, 62}, {28, 42}, {52, 34}, {78, 38}, {102, 46},
                                 {112, 66}, {98, 86}, {70, 92}, {42, 90}, {22, 80}};
    c.Polygon(pool, Paint::Radial({60, 66}, 52, kDeep, kOil), Outline{kEdge, 2}, 14);
    c.Ellipse({104, 100}, {8, 5}, kOil, Outline{kEdge, 1.5f});
    c.Ellipse({20, 34}, {5, 4}, kOil, Outline{kEdge, 1.5f});
    // The sheen: violet, teal and amber bands where the light plays on the oil, and a white glint.
    c.Arc({62, 88}, 40, 3.75f, 5.0f, 5, Color::Hex(0x9b6cf7, 0.6f));
    c.Arc({62, 88}, 33, 3.8f, 4.95f, 4, Color::Hex(0x2dd4bf, 0.5f));
    c.Arc({62, 88}, 27, 3.9f, 4.85f, 3, Color::Hex(0xf5b942, 0.4f));
    c.Ellipse({44, 50}, {8, 3.5f}, Color::Hex(0xffffff, 0.7f));
    return c.Release(kTileSide);
}

}  // namespace mr
