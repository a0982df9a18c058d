#include "art/SmokePainter.h"

#include "art/PixelCanvas.h"

namespace mr {

namespace {
constexpr Color kMetal = Color::Hex(0x7d8794);
constexpr Color kEdge = Color::Hex(0x2f343b);
constexpr Color kCap = Color::Hex(0xd8402f);
constexpr Color kPuff = Color::Hex(0xf2f4f6);
}  // namespace

ImagePtr SmokePainter::Can() {
    PixelCanvas c(kTileSide, kTileSide);
    // The body, lit from the top-left, and its nozzle cap.
    c.RoundRect(Box{38, 34, 90, 106}, 12, Paint::Lit({38, 34}, {90, 106}, kMetal, 0.35f), Outline{kEdge, 2.5f});
    c.RoundRect(Box{50, 18, 78, 36}, 6, Paint::Lit({50, 18}, {78, 36}, kCap, 0.3f), Outline{Color::Hex(0x7a1f16), 2});
    c.Line({44, 44}, {44, 96}, 4, Color::Hex(0xc6ccd4, 0.8f));
    // The label: a small white puff that says what is inside.
    for (Vec2 p : {Vec2{56, 74}, Vec2{66, 66}, Vec2{76, 74}, Vec2{66, 80}})
        c.Circle(p, 10, kPuff, Outline{Color::Hex(0x9aa3ae), 1.5f});
    c.DropShadow({3, 3}, 4, 0.25f);
    return c.Release(kTileSide);
}

ImagePtr SmokePainter::Cloud() {
    PixelCanvas c(kTileSide, kTileSide);
    const float m = float(kTileSide) / 2;
    // Puffs around the middle, each brighter at its top-left, grey where they overlap below.
    const struct { Vec2 at; float r; } puffs[] = {{{m - 24, m + 9}, 23}, {{m + 23, m + 11}, 24}, {{m, m - 19}, 27},
                                                 {{m - 20, m - 12}, 19}, {{m + 20, m - 13}, 20}, {{m, m + 15}, 28}};
    for (const auto& puff : puffs)
        c.Circle(puff.at, puff.r,
                 Paint::Radial(puff.at - Vec2{puff.r * 0.35f, puff.r * 0.35f}, puff.r * 1.2f, Color::Hex(0xfbfcfd, 0.92f),
                               Color::Hex(0xa9b1ba, 0.85f)));
    c.DropShadow({2, 3}, 6, 0.18f);
    return c.Release(kTileSide);
}

}  // namespace mr
