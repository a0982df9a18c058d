/*
 * Draws the interface pictures in code. Every function opens a canvas of fixed pixel size, lays
 * shapes on it from back to front and hands it over with Release(1), so the order of the calls
 * decides what covers what. Panel, Button and Bar go through Sliced, which adds borders for
 * stretching. Highlights and cut-off shapes are made by taking the larger of two signed distances,
 * which keeps only the area inside both. Pixel y grows downward.
 */
#include "art/UiSpritePainter.h"

#include <cmath>

#include "art/PixelCanvas.h"
#include "art/StrokeFont.h"

namespace mr {

namespace {


// Sets the nine-slice borders and hands the picture over at screen scale.
ImagePtr Sliced(PixelCanvas& c, int border) {
    // The same border goes on all four sides and should cover the rounded corner, or stretching
    // would distort it. Panel's radius of 20 plus its inset of 1 fits in 32.
    ImagePtr img = c.Release(1);
    img->sliceLeft = img->sliceRight = img->sliceTop = img->sliceBottom = border;
    return img;
}

}  // namespace

ImagePtr UiSpritePainter::Panel() {
    PixelCanvas c(96, 96);
    Box r{1, 1, 95, 95};
    c.RoundRect(r, 20, Paint::Linear({0, 0}, Grey(1), {0, 96}, Grey(0.95f)), Outline{Grey(0.74f), 2});
    // Light strip along the top: the panel shape shrunk by 2.5 px and cut at y = 9, so about y 3.5
    // to 9.
    c.Shape(r, [&](Vec2 p) { return std::max(sdf::RoundRect(p, r.Centre(), r.Half(), 20) + 2.5f, p.y - 9); }, Grey(1, 0.8f));
    return Sliced(c, 32);
}

ImagePtr UiSpritePainter::Button() {
    PixelCanvas c(128, 128);
    Box r{2, 2, 126, 126};
    Vec2 rc = r.Centre(), rh = r.Half();
    auto shape = [=](Vec2 p) { return sdf::RoundRect(p, rc, rh, 24); };
    // The lip is the bottom 10 px, from y 116 to the edge at 126.
    c.Shape(r, shape, [](Vec2 p) { return p.y > 116 ? Grey(0.72f) : Grey(0.9f); }, Outline{Grey(0.5f), 2});
    // Adding 3 to the distance shrinks the shape by 3 px, which keeps the side walls and outline
    // visible around the band.
    c.Shape(r, [&](Vec2 p) { return std::max(shape(p) + 3, p.y - 58); }, Paint::Linear({0, 4}, Grey(1), {0, 58}, Grey(0.97f)));
    return Sliced(c, 36);
}

ImagePtr UiSpritePainter::RoundButton() {
    PixelCanvas c(160, 160);
    Vec2 o{78, 78};
    // The darker disc lies 4 px lower, so only a crescent of it shows below the main disc drawn
    // next.
    c.Circle(o + Vec2{0, 4}, 72, Grey(0.72f), Outline{Grey(0.5f), 2});
    c.Circle(o, 72, Paint::Linear({0, 6}, Grey(1), {0, 150}, Grey(0.88f)), Outline{Grey(0.5f), 2});
    c.Shape(Box::Around(o, {70, 70}), [&](Vec2 p) { return std::max(sdf::Circle(p, o, 68), p.y - o.y); }, Grey(1, 0.6f));
    c.DropShadow({3, 3}, 4, 0.25f);
    return c.Release(1);
}

ImagePtr UiSpritePainter::JoystickBase() {
    PixelCanvas c(360, 360);
    Vec2 o{180, 180};
    c.Circle(o, 172, Paint::Radial(o, 172, Grey(1, 0.1f), Grey(1, 0.24f)));
    c.Ring(o, 170, 6, Grey(1, 0.6f));
    c.Ring(o, 174, 2, Color::Hex(0x20242b, 0.35f));
    c.Ring(o, 96, 3, Grey(1, 0.28f));
    for (int i = 0; i < 4; ++i) {
        float a = i * kPi * 0.5f;
        // d points outward and n is square to it. For i = 0 the tip is (330, 180) and the base
        // corners are (308, 196) and (308, 164).
        Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        Vec2 tip = o + d * 150, base = o + d * 128;
        c.Polygon({tip, base + n * 16, base - n * 16}, Grey(1, 0.55f), Outline{Color::Hex(0x20242b, 0.3f), 2}, 2);
    }
    return c.Release(1);
}

ImagePtr UiSpritePainter::JoystickHandle() {
    PixelCanvas c(150, 150);
    Vec2 o{73, 73};
    c.Circle(o, 64, Paint::Radial(o - Vec2{22, 22}, 100, Grey(1), Grey(0.72f)), Outline{Grey(0.45f), 2.5f});
    c.Ring(o, 44, 3, Grey(0.8f));
    c.Circle(o, 30, Paint::Radial(o + Vec2{8, 8}, 40, Grey(0.93f), Grey(0.78f)));
    // With y downward, angles between pi and 1.5 pi are the upper left, the side where the knob's
    // gradient is brightest.
    c.Arc(o, 54, kPi * 1.1f, kPi * 1.45f, 6, Grey(1, 0.85f));
    c.DropShadow({3, 3}, 4, 0.25f);
    return c.Release(1);
}

ImagePtr UiSpritePainter::White() {
    PixelCanvas c(4, 4);
    c.Clear(Color::White());
    return c.Release(1);
}

ImagePtr UiSpritePainter::Bar() {
    PixelCanvas c(64, 32);
    Box r{0.5f, 0.5f, 63.5f, 31.5f};
    c.RoundRect(r, 15.5f, Paint::Linear({0, 0}, Grey(1), {0, 32}, Grey(0.9f)));
    c.Shape(r, [&](Vec2 p) { return std::max(sdf::RoundRect(p, r.Centre(), r.Half(), 15.5f) + 3, p.y - 10); }, Grey(1, 0.7f));
    // Borders of 16 take up the whole height of 32, so only the middle 32 columns are left to
    // stretch.
    return Sliced(c, 16);
}

ImagePtr UiSpritePainter::FuelGauge() {
    PixelCanvas c(320, 160);
    Vec2 o{160, 160};
    auto face = [=](Vec2 p) { return std::max(sdf::Circle(p, o, 156), p.y - 160); };
    c.Shape({0, 0, 320, 160}, face, Paint::Radial(o, 156, Color::Hex(0x3a3f48), Color::Hex(0x23262c)), Outline{Color::Hex(0x9aa1ab), 5});
    // Angles run from pi at the left over the top to 2 pi at the right. Each coloured arc covers
    // 22% of that half turn.
    c.Arc(o, 128, kPi, kPi * 1.22f, 14, Color::Hex(0xe0463a));
    c.Arc(o, 128, kPi * 1.78f, kPi * 2, 14, Color::Hex(0x4cb860));
    for (int i = 0; i <= 8; ++i) {
        float a = kPi + i * kPi / 8;
        Vec2 d{std::cos(a), std::sin(a)};
        // Nine ticks stand 22.5 degrees apart. The even ones, ends included, start nearer the
        // centre and are thicker.
        float in = i % 2 ? 116 : 106;
        c.Line(o + d * in, o + d * 140, i % 2 ? 3.f : 5.f, Color::Hex(0xf2f2f2));
    }
    StrokeFont::Draw(c, "E", {76, 112}, 32, 6, Color::Hex(0xf2f2f2));
    StrokeFont::Draw(c, "F", {228, 112}, 32, 6, Color::Hex(0xf2f2f2));
    c.RoundRect({146, 92, 170, 122}, 4, Color::Hex(0x8d949e));
    c.RoundRect({150, 96, 166, 104}, 2, Color::Hex(0x23262c));
    c.Line({170, 100}, {178, 108}, 3, Color::Hex(0x8d949e));
    c.Line({178, 108}, {178, 118}, 3, Color::Hex(0x8d949e));
    return c.Release(1);
}

ImagePtr UiSpritePainter::FuelNeedle() {
    PixelCanvas c(28, 140);
    // The pivot is on the bottom edge, so only the upper half of the hub circle is on the canvas.
    Vec2 base{14, 140};
    c.Polygon({{14, 6}, {19, 124}, {9, 124}}, Paint::Linear({9, 0}, Color::Hex(0xff6b5a), {19, 0}, Color::Hex(0xc72a20)),
              Outline{Color::Hex(0x6b140f), 1.5f}, 1.5f);
    c.Circle(base, 13, Paint::Radial(base - Vec2{4, 4}, 16, Color::Hex(0x6a707a), Color::Hex(0x2b2e35)), Outline{Color::Hex(0x15171a), 1.5f});
    return c.Release(1);
}

}  // namespace mr
