/*
 * Paints two tile sprites by stacking shapes on a fresh canvas and releasing it. Later shapes
 * cover earlier ones, so the post goes over the boom's left end and the letter over its sign. The
 * barrier's shadow comes last because it is cast by what is already drawn.
 */
#include "art/ParkingPainter.h"

#include <cmath>

#include "art/PixelCanvas.h"
#include "art/StrokeFont.h"

namespace mr {

ImagePtr ParkingPainter::Parking() {
    PixelCanvas c(kTileSide, kTileSide);
    Color paint = Color::Hex(0xf5f3ea, 0.92f);
    for (float x : {9.f, 119.f}) c.Line({x, 6}, {x, 122}, 6, paint);
    for (float y : {6.f, 122.f}) {
        c.Line({9, y}, {24, y}, 6, paint);
        c.Line({104, y}, {119, y}, 6, paint);
    }
    Box sign{26, 26, 102, 102};
    c.RoundRect(sign, 14, Paint::Lit({sign.x0, sign.y0}, {sign.x1, sign.y1}, Color::Hex(0x2f6fd0), 0.12f),
                Outline{Color::Hex(0xf5f3ea), 4});
    float h = 48, w = StrokeFont::Measure("P", h);
    StrokeFont::Draw(c, "P", {64 - w * 0.5f + 4, 64 - h * 0.5f}, h, 11, Color::Hex(0xfbfaf5));
    return c.Release(kTileSide);
}

ImagePtr ParkingPainter::Barrier() {
    PixelCanvas c(kTileSide, kTileSide);
    Box boom{8, 57, 124, 71};
    Vec2 bc = boom.Centre(), bh = boom.Half();
    // Adding 200 keeps the fmod argument positive across the boom; where x is less than y it would
    // otherwise turn negative and paint solid red. At (64, 64), 200 mod 28 is 4, red; at (80, 64),
    // 216 mod 28 is 20, white.
    c.Shape(boom, [=](Vec2 p) { return sdf::RoundRect(p, bc, bh, 7); }, [&](Vec2 p) {
        Color base = std::fmod(p.x - p.y + 200, 28.f) < 14 ? Color::Hex(0xe0342b) : Color::Hex(0xf7f7f5);
        return Shade(base, p.y < 61 ? 1.06f : p.y > 67 ? 0.9f : 1.f);
    }, Outline{Color::Hex(0x5a1410), 1.8f});
    c.Circle({118, 64}, 3, Color::Hex(0xf2c230), Outline{Color::Hex(0x8a6a12), 1});
    Vec2 post{14, 64};
    c.RoundRect(Box::Around(post, {10, 14}), 4, Paint::Lit(post - Vec2{10, 14}, post + Vec2{10, 14}, Color::Hex(0x4a4e56), 0.25f),
                Outline{Color::Hex(0x1f2125), 1.8f});
    c.Circle(post, 5, Color::Hex(0xb9c0c9), Outline{Color::Hex(0x3a3d44), 1.2f});
    c.DropShadow({4, 4}, 4, 0.25f);
    return c.Release(kTileSide);
}

}  // namespace mr
