/*
 * Paints the gate tile and its matching flag, tied together by the same blue and the same golden
 * key from DrawKey. Both are layered back to front on a fresh canvas, so the order of the calls
 * decides what covers what, and the shadow is added last.
 */
#include "art/GatePainter.h"

#include "art/ItemPainter.h"
#include "art/PixelCanvas.h"

namespace mr {

namespace {
constexpr Color kSteel = Color::Hex(0x6f8aa6);
constexpr Color kDark = Color::Hex(0x1f2a36);
constexpr Color kBlue = Color::Hex(0x2f7fe0);
constexpr Color kGold = Color::Hex(0xf2c230);

// A key lying across, its bow at (x, y), `s` pixels a unit.
void DrawKey(PixelCanvas& c, float x, float y, float s) {
    c.Circle({x, y}, 7 * s, kGold, Outline{Color::Hex(0x8a6a12), 1.5f * s});
    c.Circle({x, y}, 2.8f * s, Color::Hex(0x1d3f7a));
    // The shaft starts at 6, inside the bow's radius of 7, so the two join without a gap, yet
    // clear of the hole.
    c.Line({x + 6 * s, y}, {x + 22 * s, y}, 3.4f * s, kGold);
    c.Line({x + 18 * s, y}, {x + 18 * s, y + 6 * s}, 3 * s, kGold);
    c.Line({x + 22 * s, y}, {x + 22 * s, y + 5 * s}, 3 * s, kGold);
}
}  // namespace

ImagePtr GatePainter::Gate() {
    PixelCanvas c(kTileSide, kTileSide);
    c.RoundRect({6, 40, 122, 88}, 6, Color::Hex(0x10161d, 0.55f));
    for (float y : {50.f, 78.f}) c.Line({12, y}, {116, y}, 7, kSteel);
    for (int i = 0; i < 7; ++i) {
        // Bars stand at x = 22 to 106, with gaps as wide as the bars.
        const float x = 22 + float(i) * 14;
        c.RoundRect({x - 3.5f, 36, x + 3.5f, 92}, 3, Paint::Lit({x - 3.5f, 36}, {x + 3.5f, 92}, kSteel, 0.3f),
                    Outline{kDark, 1.2f});
    }
    c.Line({12, 64}, {116, 64}, 5, kBlue);
    for (float x : {12.f, 116.f})
        c.RoundRect(Box::Around({x, 64}, {10, 16}), 4, Paint::Lit({x - 10, 48}, {x + 10, 80}, Color::Hex(0x4a4e56), 0.25f),
                    Outline{kDark, 1.8f});
    DrawKey(c, 52, 64, 0.9f);
    c.DropShadow({4, 4}, 4, 0.25f);
    return c.Release(kTileSide);
}

ImagePtr GatePainter::Flag() {
    PixelCanvas c(kTileSide, kTileSide);
    ItemPainter::DrawFlag(c, 44, 106, 86, kBlue);
    DrawKey(c, 56, 40, 0.8f);
    c.DropShadow({3, 3}, 4, 0.25f);
    return c.Release(kTileSide);
}

}  // namespace mr
