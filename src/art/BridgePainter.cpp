#include "art/BridgePainter.h"

#include "art/PixelCanvas.h"

namespace mr {

namespace {
constexpr Color kPlank = Color::Hex(0xb07a45);
constexpr Color kSeam = Color::Hex(0x5e3d20);
constexpr Color kRail = Color::Hex(0xe8e2d4);
constexpr Color kRailEdge = Color::Hex(0x6b6458);
constexpr float kDeckTop = 10, kDeckBottom = 118;   // the deck covers the corridor's width, cars and all
}  // namespace

ImagePtr BridgePainter::Bridge() {
    PixelCanvas c(kTileSide, kTileSide);
    const float w = float(kTileSide);
    // The deck, lit from the top-left, its planks laid across the way.
    c.RoundRect({0, kDeckTop, w, kDeckBottom}, 3, Paint::Lit({0, kDeckTop}, {w, kDeckBottom}, kPlank, 0.2f),
                Outline{kSeam, 1.5f});
    for (int i = 1; i < 8; ++i) {
        const float x = float(i) * w / 8;
        c.Line({x, kDeckTop + 10}, {x, kDeckBottom - 10}, 1.6f, Color::Hex(0x5e3d20, 0.7f));
    }
    // Two railings along the sides, their posts at the ends and in the middle.
    for (float y : {kDeckTop + 5, kDeckBottom - 5}) {
        c.RoundRect({1, y - 3.5f, w - 1, y + 3.5f}, 3, Paint::Lit({0, y - 3.5f}, {w, y + 3.5f}, kRail, 0.3f),
                    Outline{kRailEdge, 1.2f});
        for (float x : {6.f, w / 2, w - 6})
            c.RoundRect(Box::Around({x, y}, {4.5f, 6}), 2, kRailEdge, Outline{Color::Hex(0x3a352d), 1});
    }
    // The bridge stands above the road: its shadow falls further than a prop's.
    c.DropShadow({5, 6}, 5, 0.3f);
    return c.Release(kTileSide);
}

}  // namespace mr
