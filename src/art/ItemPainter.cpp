/*
 * Paints collectible items as layered shapes on square canvases, working back to front so that
 * later shapes cover the joints of earlier ones. Each tile method makes its own canvas and ends in
 * Finish, which adds the shadow and releases the image. The flag, clock and can are drawn by
 * helpers that derive a scale s from their size argument and multiply their offsets by it, so the
 * same drawing fits a tile or another canvas. The other three items use fixed tile coordinates.
 * Nothing is kept between calls.
 */
#include "art/ItemPainter.h"

#include <cmath>

#include "art/PixelCanvas.h"

namespace mr {

namespace {


// An outline a shade darker than a fill colour.
Outline Edge(Color fill, float width = 2) { return {Shade(fill, 0.55f), width}; }

}  // namespace

// Has to be the last use of a canvas: the shadow is added once the shapes are down, and the
// picture is then released.
ImagePtr ItemPainter::Finish(PixelCanvas& c) {
    c.DropShadow({4, 4}, 4, 0.25f);
    return c.Release(kTileSide);
}

// The offsets are laid out for a pole 84 high, so Flag's 86 gives s of about 1.02. As y grows
// downwards, the pole's top is y - h, which is 20 for a foot at 106.
void ItemPainter::DrawFlag(PixelCanvas& c, float x, float y, float h, Color red) {
    float s = h / 84;
    float top = y - h;
    std::vector<Vec2> cloth;
    // The outline runs along the top edge to the tip and back along the bottom one, so its 22
    // points form a loop that doesn't cross itself. Both edges add the same sine and so wave
    // together, while the cloth narrows from 34 s at the pole to 4 s at the tip.
    for (int i = 0; i <= 10; ++i) cloth.push_back({x + 2 * s + 44 * s * i / 10.f, top + 4 * s + 15 * s * i / 10.f + 2.5f * s * std::sin(i * 0.6f)});
    for (int i = 10; i >= 0; --i) cloth.push_back({x + 2 * s + 44 * s * i / 10.f, top + 38 * s - 15 * s * i / 10.f + 2.5f * s * std::sin(i * 0.6f)});
    c.Polygon(cloth, Paint::Lit({x, top}, {x + 46 * s, top + 38 * s}, red, 0.15f), Edge(red, 2 * s), 1.5f * s);
    c.Line({x + 5 * s, top + 8 * s}, {x + 30 * s, top + 15 * s}, 3 * s, Color::Hex(0xff8a7a, 0.8f));
    c.Ellipse({x, y}, {11 * s, 4.5f * s}, Color::Hex(0x8d949e), Edge(Color::Hex(0x8d949e), 1.5f * s));
    // Drawn after the cloth, which starts at x + 2 s, so the pole's right side at x + 3 s hides
    // the seam.
    Box pole{x - 3 * s, top, x + 3 * s, y};
    c.RoundRect(pole, 3 * s, Paint::Linear({pole.x0, 0}, Color::Hex(0xffffff), {pole.x1, 0}, Color::Hex(0xc9ced6)),
                Outline{Color::Hex(0x7b828c), 1.5f * s});
    c.Circle({x, top - 1 * s}, 5 * s, Paint::Radial({x - 1.5f * s, top - 2.5f * s}, 5 * s, Color::Hex(0xfff1a8), Color::Hex(0xe0a92b)),
             Edge(Color::Hex(0xe0a92b), 1.5f * s));
}

ImagePtr ItemPainter::Flag() {
    PixelCanvas c(kTileSide, kTileSide);
    DrawFlag(c, 44, 106, 86);
    return Finish(c);
}

// Only the round body has radius r. The knob reaches 41 s above the centre and the feet end 36 s
// below it, where s is 1 for a radius of 32, so a caller must leave room beyond r.
void ItemPainter::DrawClock(PixelCanvas& c, float cx, float cy, float r) {
    float s = r / 32;
    Color gold = Color::Hex(0xe8b53a), red = Color::Hex(0xe0463a), dark = Color::Hex(0x2c2f36);
    // The side factor mirrors one foot and one bell across the centre line. They come before the
    // body, which then covers the parts that reach into it.
    for (float side : {-1.f, 1.f}) {
        Vec2 bell{cx + side * 22 * s, cy - 27 * s};
        c.Line({cx + side * 20 * s, cy + 26 * s}, {cx + side * 26 * s, cy + 36 * s}, 6 * s, dark);
        c.Circle(bell, 12 * s, Paint::Radial(bell - Vec2{4 * s, 4 * s}, 14 * s, Color::Hex(0xfff0b3), gold), Edge(gold, 2 * s));
    }
    c.RoundRect(Box::Around({cx, cy - 36 * s}, {5 * s, 5 * s}), 2 * s, dark);
    c.Circle({cx, cy}, r, Paint::Lit({cx - r, cy - r}, {cx + r, cy + r}, red, 0.18f), Edge(red, 2.2f * s));
    float face = r - 6.5f * s;
    c.Circle({cx, cy}, face, Paint::Radial({cx - 6 * s, cy - 6 * s}, face * 1.6f, Color::White(), Color::Hex(0xdfe4ea)),
             Outline{Color::Hex(0x9aa3ad), 1.2f * s});
    // Ticks stand 30 degrees apart and grow inwards from 2.5 s inside the face's edge; every third
    // is twice as long. With r = 32 the face is 25.5, so long ticks span radius 23 to 18 and short
    // ones 23 to 20.5.
    for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6;
        Vec2 d{std::cos(a), std::sin(a)};
        float len = i % 3 == 0 ? 5.f : 2.5f;
        c.Line({cx + d.x * (face - 2.5f * s), cy + d.y * (face - 2.5f * s)},
               {cx + d.x * (face - (2.5f + len) * s), cy + d.y * (face - (2.5f + len) * s)}, 2 * s, dark);
    }
    c.Line({cx, cy}, {cx - 9 * s, cy - 7 * s}, 3.2f * s, dark);
    c.Line({cx, cy}, {cx + 4 * s, cy - 17 * s}, 2.4f * s, dark);
    c.Line({cx, cy}, {cx + 13 * s, cy + 9 * s}, 1.4f * s, red);
    c.Circle({cx, cy}, 2.6f * s, dark);
}

ImagePtr ItemPainter::Clock() {
    PixelCanvas c(kTileSide, kTileSide);
    DrawClock(c, 62, 68, 32);
    return Finish(c);
}

// The scale comes from the width alone: Fuel's box, 58 wide, gives s of about 1.04. A taller box
// only lengthens the body, and the height must exceed 30 s (14 above the body, 8 of margin at each
// end) or the pressed panel turns inside out.
void ItemPainter::DrawCan(PixelCanvas& c, float x0, float y0, float x1, float y1) {
    float s = (x1 - x0) / 56;
    Color red = Color::Hex(0xd9322a), dark = Color::Hex(0x7a1a15);
    Box body{x0, y0 + 14 * s, x1, y1};
    // The spout reaches down to y0 + 18 s and the handle to y0 + 20 s, both past the body's top at
    // y0 + 14 s, so the body drawn later hides their lower ends.
    std::vector<Vec2> spout{{x0 + 4 * s, y0 + 18 * s}, {x0 + 8 * s, y0 + 2 * s}, {x0 + 16 * s, y0 + 4 * s}, {x0 + 16 * s, y0 + 18 * s}};
    c.Polygon(spout, Color::Hex(0x9aa1ab), Edge(Color::Hex(0x9aa1ab), 1.8f * s), 1.5f * s);
    c.RoundRect(Box::Around({x0 + 12 * s, y0 + 3 * s}, {5 * s, 3 * s}), 2 * s, Color::Hex(0xf2c230), Edge(Color::Hex(0xf2c230), 1.5f * s));
    Box handle{x0 + 22 * s, y0 + 2 * s, x1 - 4 * s, y0 + 20 * s};
    c.RoundRect(handle, 6 * s, Paint::Lit({handle.x0, handle.y0}, {handle.x1, handle.y1}, red, 0.15f), Edge(red, 2 * s));
    c.RoundRect(handle.Grown(-5 * s), 3 * s, Color::Clear(), Outline{dark, 10 * s});
    for (int i = 0; i < 3; ++i) {
        // Spreads three slots evenly, the outer two 6.5 s from the handle's ends. The handle is 30
        // s wide, which puts them at 6.5, 15 and 23.5 s.
        float hx = handle.x0 + 6.5f * s + i * (handle.W() - 13 * s) / 2;
        c.RoundRect(Box::Around({hx, handle.Centre().y + 1 * s}, {2.2f * s, 4 * s}), 2 * s, Color::Hex(0x3a0d0a));
    }
    c.RoundRect(body, 8 * s, Paint::Lit({body.x0, body.y0}, {body.x1, body.y1}, red, 0.16f), Edge(red, 2.2f * s));
    c.Shape(body, [&](Vec2 p) {
        return std::max(sdf::RoundRect(p, body.Centre(), body.Half(), 8 * s) + 3 * s, p.y - (body.y0 + 8 * s));
    }, Color::Hex(0xff8f80, 0.55f));
    Box panel = body.Grown(-8 * s);
    c.Line({panel.x0, panel.y0}, {panel.x1, panel.y1}, 4 * s, Color::Hex(0xa92620));
    c.Line({panel.x1, panel.y0}, {panel.x0, panel.y1}, 4 * s, Color::Hex(0xa92620));
    c.StrokeRoundRect(panel, 4 * s, 2.5f * s, Color::Hex(0xa92620));
}

ImagePtr ItemPainter::Fuel() {
    PixelCanvas c(kTileSide, kTileSide);
    DrawCan(c, 34, 18, 92, 106);
    return Finish(c);
}

ImagePtr ItemPainter::Rudder() {
    PixelCanvas c(kTileSide, kTileSide);
    Vec2 o{62, 62};
    Color rim = Color::Hex(0x33363d), spoke = Color::Hex(0x8c939d);
    // Spokes point left, right and down, since y grows downwards. They are 36 long and the rim's
    // inner edge is at 32.5, so the rim covers their outer ends and the hub the place where they
    // meet.
    for (float a : {kPi, 0.f, kPi * 0.5f}) {
        Vec2 d{std::cos(a), std::sin(a)};
        c.Line(o, o + d * 36, 10, spoke);
        c.Line(o + d * 2, o + d * 34, 4, Color::Hex(0xb9c0c9));
    }
    c.Ring(o, 38, 11, Paint::Lit(o - Vec2{40, 40}, o + Vec2{40, 40}, rim, 0.35f));
    c.Arc(o, 40, kPi * 1.05f, kPi * 1.45f, 3, Color::Hex(0x8d939c, 0.9f));
    // These thin rings trace the rim's two edges, 38 plus and minus half its width of 11. Change
    // them together with the rim.
    c.Ring(o, 43.5f, 1.6f, Color::Hex(0x15161a));
    c.Ring(o, 32.5f, 1.6f, Color::Hex(0x15161a));
    c.Circle(o, 13, Paint::Radial(o - Vec2{4, 4}, 16, Color::Hex(0x5a5f68), rim), Edge(rim));
    c.Circle(o, 5, Color::Hex(0xe8352b), Edge(Color::Hex(0xe8352b), 1.5f));
    return Finish(c);
}

ImagePtr ItemPainter::Mirror() {
    PixelCanvas c(kTileSide, kTileSide);
    Color housing = Color::Hex(0x3a3e46);
    c.RoundRect(Box::Around({64, 20}, {13, 6}), 4, Paint::Lit({51, 14}, {77, 26}, housing, 0.3f), Edge(housing));
    c.Line({64, 24}, {64, 46}, 7, Color::Hex(0x5d636d));
    c.Line({62.5f, 25}, {62.5f, 45}, 2, Color::Hex(0x9aa1ab));
    Box frame{18, 44, 110, 90};
    c.RoundRect(frame, 18, Paint::Lit({frame.x0, frame.y0}, {frame.x1, frame.y1}, housing, 0.3f), Edge(housing, 2.2f));
    Box glass = frame.Grown(-6);
    // The corner radius is the frame's 18 less the 6 of inset, which keeps the border equally wide
    // around the corners.
    c.Shape(glass, [&](Vec2 p) { return sdf::RoundRect(p, glass.Centre(), glass.Half(), 12); },
            [&](Vec2 p) {
                // Slanted glints repeat every 40 units, and the first 7 of each period are mixed
                // with white. At (40, 50) the sum is 85 and u is 5, inside a glint; at (60, 50) u
                // is 25, plain glass. The glass has positive coordinates, so fmod never returns a
                // negative here.
                float u = std::fmod(p.x + p.y * 0.9f, 40.f);
                Color base = Mix(Color::Hex(0xc8e9f8), Color::Hex(0x6aa6cc), (p.y - glass.y0) / glass.H());
                return Mix(base, Color::White(), u < 7 ? 0.6f : 0);
            },
            Outline{Color::Hex(0x24272d), 1.4f});
    return Finish(c);
}

ImagePtr ItemPainter::Carburetor() {
    PixelCanvas c(kTileSide, kTileSide);
    Color metal = Color::Hex(0xaab2bd), dark = Color::Hex(0x5d646e);
    Box flange{24, 84, 104, 104};
    c.RoundRect(flange, 6, Paint::Lit({flange.x0, flange.y0}, {flange.x1, flange.y1}, Color::Hex(0x8c949f), 0.25f), Edge(metal));
    for (float x : {32.f, 96.f}) c.Circle({x, 94}, 4, Color::Hex(0x3b4048), Outline{Color::Hex(0xd7dce2), 1.2f});
    Box body{34, 44, 94, 92};
    c.RoundRect(body, 8, Paint::Linear({body.x0, 0}, Color::Hex(0xe9edf1), {body.x1, 0}, Color::Hex(0x7f8893)), Edge(metal));
    // Ribs at y 60, 68, 76 and 84. The intake drawn later reaches down to 69 and covers the middle
    // of the first two.
    for (float y = 60; y < 90; y += 8) c.Line({40, y}, {88, y}, 2, Color::Hex(0x8a929d));
    c.Line({94, 64}, {108, 56}, 5, dark);
    c.Circle({108, 56}, 4.5f, Color::Hex(0xe8b53a), Edge(Color::Hex(0xe8b53a), 1.5f));
    Vec2 o{64, 42};
    // The rim is lit from the upper left while the bore's gradient is centred to the lower right,
    // so the one looks raised and the other sunken.
    c.Circle(o, 27, Paint::Radial(o - Vec2{9, 9}, 34, Color::Hex(0xf7f9fb), Color::Hex(0x8d96a1)), Edge(metal, 2.2f));
    c.Circle(o, 18, Paint::Radial(o + Vec2{4, 4}, 20, Color::Hex(0x25282d), Color::Hex(0x454a53)), Outline{Color::Hex(0x1a1c20), 1.5f});
    c.Line(o + Vec2{-14, 9}, o + Vec2{14, -9}, 3.5f, Color::Hex(0xb7bec8));
    c.Circle(o, 3, Color::Hex(0xd9dee4));
    return Finish(c);
}

}  // namespace mr
