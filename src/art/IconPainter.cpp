/*
 * Draws the interface icons on square canvases of kSize pixels, in coordinates from 0 to 128 with
 * y growing downwards. An icon is built from back to front and ends in Finish, which adds the
 * shared shadow and releases the image. The plain signs share kGlyph and kGlyphEdge, so a change
 * there restyles them together, while the clock, can and flag are drawn by ItemPainter. HeartShape
 * and StarShape only compute outlines and leave the painting to the caller.
 */
#include "art/IconPainter.h"

#include <cmath>

#include "art/PixelCanvas.h"
#include "art/ItemPainter.h"

namespace mr {

namespace {

const Color kGlyph = Grey(0.98f);
const Outline kGlyphEdge{Color::Hex(0x2a2e36, 0.75f), 3};

}  // namespace

ImagePtr IconPainter::Finish(PixelCanvas& c) {
    c.DropShadow({3, 4}, 4, 0.25f);
    return c.Release(1);
}

std::vector<Vec2> IconPainter::HeartShape(Vec2 o, float size) {
    std::vector<Vec2> pts;
    // The curve below spans 32 units across, so dividing by 34 keeps the heart slightly narrower
    // than size: 96 gives about 90 pixels.
    float k = size / 34;
    for (int i = 0; i < 48; ++i) {
        float t = i * 2 * kPi / 48;
        // The cube keeps the sign of the sine, which gives the left and right halves.
        float x = 16 * std::pow(std::sin(t), 3.f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve reaches about 12 units up but 17 down, so lifting it by 2 units centres it on
        // o. The minus on y turns it upright on a canvas where y grows downwards.
        pts.push_back({o.x + x * k, o.y - y * k - 2 * k});
    }
    return pts;
}

std::vector<Vec2> IconPainter::StarShape(Vec2 o, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top point and steps by 36 degrees, even points outer and odd ones inner.
        float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? inner : outer;
        pts.push_back(o + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return pts;
}

ImagePtr IconPainter::HeartFull() {
    PixelCanvas c(kSize, kSize);
    Color red = Color::Hex(0xe8352b);
    c.Polygon(HeartShape({62, 64}, 96), Paint::Lit({20, 20}, {104, 108}, red, 0.15f), Outline{Shade(red, 0.55f), 3}, 1);
    c.Ellipse({42, 44}, {10, 7}, Color::Hex(0xffffff, 0.55f));
    return Finish(c);
}

// Plainly empty at any size: a dark, opaque inside (it covers the full heart it is laid over) in a grey rim.
ImagePtr IconPainter::HeartEmpty() {
    PixelCanvas c(kSize, kSize);
    auto heart = HeartShape({62, 64}, 100);
    c.Polygon(heart, Color::Hex(0x262b33), Outline{Color::Hex(0x9aa3ad), 7}, 1);
    // A thin line, 1.8 pixels wide, centred one pixel outside the heart's points: the absolute
    // distance turns the filled shape into a band.
    c.Shape({10, 10, 118, 118}, [&](Vec2 p) { return std::fabs(sdf::Polygon(p, heart) - 1) - 0.9f; }, Color::Hex(0x4a525c));
    return Finish(c);
}

ImagePtr IconPainter::Token() {
    PixelCanvas c(kSize, kSize);
    Vec2 o{62, 62};
    Color gold = Color::Hex(0xe8b53a);
    c.Circle(o, 54, Paint::Lit(o - Vec2{54, 54}, o + Vec2{54, 54}, gold, 0.2f), Outline{Color::Hex(0x8a5e12), 3});
    // The light corners are swapped against the outer disc, so the middle looks sunken and the rim
    // raised.
    c.Circle(o, 42, Paint::Lit(o + Vec2{42, 42}, o - Vec2{42, 42}, Color::Hex(0xf5cd55), 0.14f), Outline{Color::Hex(0xb07d1c), 2.5f});
    c.Polygon(StarShape(o + Vec2{0, 2}, 26, 11), Color::Hex(0xd89a22), Outline{Color::Hex(0x9c6b14), 2}, 2);
    // Radius 48 is the middle of the rim between 42 and 54; the angles put the glint at the upper
    // left.
    c.Arc(o, 48, kPi * 1.05f, kPi * 1.45f, 5, Color::Hex(0xfff2c2, 0.9f));
    return Finish(c);
}

ImagePtr IconPainter::Lock() {
    PixelCanvas c(kSize, kSize);
    // The wider dark arc under the grey one leaves a 3 pixel edge on both sides.
    c.Arc({64, 52}, 24, kPi, 2 * kPi, 17, Color::Hex(0x2a2e36, 0.75f));
    c.Arc({64, 52}, 24, kPi, 2 * kPi, 11, Paint::Linear({40, 0}, Grey(0.98f), {88, 0}, Grey(0.78f)));
    c.Line({40, 52}, {40, 62}, 11, Grey(0.9f));
    c.Line({88, 52}, {88, 62}, 11, Grey(0.8f));
    // The body starts at y = 56 and is drawn after the shackle, hiding the lower ends of its legs.
    Box body{26, 56, 102, 112};
    c.RoundRect(body, 12, Paint::Lit({body.x0, body.y0}, {body.x1, body.y1}, Grey(0.95f), 0.06f), kGlyphEdge);
    c.Circle({64, 78}, 7, Color::Hex(0x3a3f48));
    c.RoundRect(Box::Around({64, 90}, {3, 10}), 2, Color::Hex(0x3a3f48));
    return Finish(c);
}

ImagePtr IconPainter::Pause() {
    PixelCanvas c(kSize, kSize);
    for (float x : {44.f, 84.f}) c.RoundRect(Box::Around({x, 64}, {13, 42}), 7, kGlyph, kGlyphEdge);
    return Finish(c);
}

ImagePtr IconPainter::Play() {
    PixelCanvas c(kSize, kSize);
    c.Polygon({{38, 24}, {104, 64}, {38, 104}}, kGlyph, kGlyphEdge, 8);
    return Finish(c);
}

ImagePtr IconPainter::Gear() {
    constexpr int kTeeth = 8;
    constexpr float kStep = 6.2831853f / (2 * kTeeth);
    std::vector<Vec2> outline;
    // Each tooth: two corners out at the tip, two in at the root.
    for (int i = 0; i < 2 * kTeeth; ++i) {
        float radius = i % 2 == 0 ? 54.f : 41.f;
        // Corners sit 7.2 degrees either side of a step of 22.5, so the flanks slope between
        // radius 54 and 41 over the remaining 8.1 degrees.
        for (float a : {float(i) * kStep - kStep * 0.32f, float(i) * kStep + kStep * 0.32f})
            outline.push_back({64 + radius * std::cos(a), 64 + radius * std::sin(a)});
    }
    PixelCanvas c(kSize, kSize);
    c.Polygon(outline, kGlyph, kGlyphEdge, 3);
    // The hub is painted in the edge colour, not cut out.
    c.Circle({64, 64}, 16, kGlyphEdge.color);
    return Finish(c);
}

ImagePtr IconPainter::Arrow(int direction) {
    std::vector<Vec2> left{{18, 64}, {60, 22}, {60, 46}, {108, 46}, {108, 82}, {60, 82}, {60, 106}};
    PixelCanvas c(kSize, kSize);
    std::vector<Vec2> pts;
    for (Vec2 p : left) {
        Vec2 d = p - Vec2{63, 64};
        // Moves the left arrow about its middle (63, 64): 1 mirrors it, 2 and 3 swap the axes, and
        // other values leave it pointing left. The tip (18, 64) lands at (108, 64) for right, (63,
        // 19) for up and (63, 109) for down.
        Vec2 q = direction == 1 ? Vec2{-d.x, d.y} : direction == 2 ? Vec2{d.y, d.x} : direction == 3 ? Vec2{d.y, -d.x} : d;
        pts.push_back(q + Vec2{63, 64});
    }
    c.Polygon(pts, kGlyph, kGlyphEdge, 5);
    return Finish(c);
}

ImagePtr IconPainter::Clock() {
    PixelCanvas c(kSize, kSize);
    ItemPainter::DrawClock(c, 62, 70, 40);
    return Finish(c);
}

ImagePtr IconPainter::Fuel() {
    PixelCanvas c(kSize, kSize);
    ItemPainter::DrawCan(c, 28, 10, 98, 116);
    return Finish(c);
}

ImagePtr IconPainter::Flag() {
    PixelCanvas c(kSize, kSize);
    ItemPainter::DrawFlag(c, 34, 114, 100);
    return Finish(c);
}

ImagePtr IconPainter::Star() {
    PixelCanvas c(kSize, kSize);
    Color gold = Color::Hex(0xf5c330);
    c.Polygon(StarShape({62, 66}, 54, 24), Paint::Lit({10, 10}, {114, 118}, gold, 0.2f), Outline{Color::Hex(0x9c6b14), 3}, 4);
    c.Polygon(StarShape({62, 66}, 30, 13), Color::Hex(0xffe389, 0.6f), {}, 2);
    return Finish(c);
}

ImagePtr IconPainter::Garage() {
    PixelCanvas c(kSize, kSize);
    c.Polygon({{64, 14}, {116, 50}, {116, 112}, {12, 112}, {12, 50}}, kGlyph, kGlyphEdge, 4);
    Box door{30, 60, 98, 112};
    c.RoundRect(door, 3, Color::Hex(0x3a3f48));
    for (float y = 66; y < 110; y += 10) c.Line({34, y}, {94, y}, 4, Grey(0.72f));
    return Finish(c);
}

ImagePtr IconPainter::Home() {
    PixelCanvas c(kSize, kSize);
    // The chimney comes before the house so that the roof covers its foot.
    c.RoundRect({82, 20, 98, 50}, 3, kGlyph, kGlyphEdge);
    c.Polygon({{64, 12}, {118, 60}, {104, 60}, {104, 112}, {24, 112}, {24, 60}, {10, 60}}, kGlyph, kGlyphEdge, 4);
    c.RoundRect({52, 76, 76, 112}, 4, Color::Hex(0x3a3f48));
    return Finish(c);
}

ImagePtr IconPainter::Restart() {
    PixelCanvas c(kSize, kSize);
    Vec2 o{64, 68};
    // Leaves a gap of 1.3 radians, about 74 degrees, at the top for the arrowhead.
    float from = -kPi / 2 + 0.55f, to = 1.5f * kPi - 0.75f;
    c.Arc(o, 38, from, to, 22, Color::Hex(0x2a2e36, 0.75f));
    c.Arc(o, 38, from, to, 16, kGlyph);
    // radial points outwards from the centre and ahead along the clockwise path, so the head, 38
    // wide and 24 long, continues the ring from its end.
    Vec2 radial{std::cos(to), std::sin(to)}, ahead{-std::sin(to), std::cos(to)};
    Vec2 end = o + radial * 38;
    c.Polygon({end + radial * 19, end + ahead * 24, end - radial * 19}, kGlyph, kGlyphEdge, 3);
    return Finish(c);
}

ImagePtr IconPainter::Video() {
    PixelCanvas c(kSize, kSize);
    Box screen{10, 20, 118, 96};
    c.RoundRect(screen, 12, kGlyph, kGlyphEdge);
    // The gradient from y = 29 to 87 matches the inner screen, which is the frame shrunk by 9 on
    // each side.
    c.RoundRect(screen.Grown(-9), 6, Paint::Linear({0, 29}, Color::Hex(0x3d7bd8), {0, 87}, Color::Hex(0x245bb0)));
    c.Polygon({{54, 42}, {80, 58}, {54, 74}}, kGlyph, {}, 3);
    c.RoundRect({40, 104, 88, 114}, 5, kGlyph, kGlyphEdge);
    // Drawn after screen and foot so that it joins them across their outlines.
    c.Line({64, 96}, {64, 104}, 8, kGlyph);
    return Finish(c);
}

}  // namespace mr
