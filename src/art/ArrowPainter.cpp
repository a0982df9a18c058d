#include "art/ArrowPainter.h"

#include "art/PixelCanvas.h"

namespace mr {

namespace {
constexpr Color kPaint = Color::Hex(0xf4c430);
constexpr Color kEdge = Color::Hex(0x8a6a12);
}  // namespace

ImagePtr ArrowPainter::OneWay() {
    PixelCanvas c(kTileSide, kTileSide);
    // The shaft and head, light from the top-left.
    const std::vector<Vec2> arrow{{30, 54}, {70, 54}, {70, 36}, {106, 64}, {70, 92}, {70, 74}, {30, 74}};
    c.Polygon(arrow, Paint::Lit({30, 36}, {106, 92}, kPaint, 0.25f), Outline{kEdge, 2.5f}, 2);
    // A chevron behind it repeats the way.
    c.Polyline({{12, 46}, {24, 64}, {12, 82}}, 7, Color::Hex(0xf4c430, 0.8f));
    c.DropShadow({2, 2}, 3, 0.2f);
    return c.Release(kTileSide);
}

}  // namespace mr
