/*
 * Composes the loading hint pictures from sprites and drawings of the other painters. A
 * HintPainter owns one canvas and a stage counter: PaintStage draws the card, then the content,
 * then the shadow, one per call, so the work can be spread out. Take runs the stages still due and
 * releases the canvas, and the static Paint does it all in one go. The stages must run in this
 * order, as they paint over one another.
 */
#include "art/HintPainter.h"

#include <cmath>

#include "art/CarCatalog.h"
#include "art/CarPainter.h"
#include "art/CarPalette.h"
#include "art/PixelCanvas.h"
#include "art/EnemyPainter.h"
#include "art/ItemPainter.h"
#include "art/ParkingPainter.h"
#include "art/StrokeFont.h"
#include "art/UiSpritePainter.h"

namespace mr {

namespace {

constexpr int kW = 400, kH = 300;

}  // namespace

void HintPainter::Arrow(PixelCanvas& c, Vec2 a, Vec2 b, Color colour) {
    // d points along the arrow and n across it. The head takes the last 18 pixels, so a and b must
    // lie further apart than that: from x = 214 to 262, the shaft ends at 244.
    Vec2 d = (b - a).Normalized(), n{-d.y, d.x};
    Outline edge{Shade(colour, 0.55f), 2.5f};
    c.Polygon({a + n * 7, b - d * 18 + n * 7, b - d * 18 + n * 17, b, b - d * 18 - n * 17, b - d * 18 - n * 7, a - n * 7}, colour, edge, 2);
}

void HintPainter::PlayerCar(PixelCanvas& c, Vec2 centre, float angle, float scale) {
    CarLayers car = CarPainter::Paint(CarCatalog::All()[0]);
    // Only the body gets the paint colour; trim and windows go over it at the same place, scale
    // and angle.
    c.DrawTurned(*car.body, centre, scale, angle, 1, CarPalette::CarColors(0)[0]);
    c.DrawTurned(*car.trim, centre, scale, angle);
    c.DrawTurned(*car.windows, centre, scale, angle);
}

void HintPainter::Steering(PixelCanvas& c) {
    ImagePtr base = UiSpritePainter::JoystickBase(), knob = UiSpritePainter::JoystickHandle();
    Vec2 o{110, 160};
    c.Circle(o, 92, Color::Hex(0x4a5260, 0.85f));
    c.DrawTurned(*base, o, 0.52f, 0);
    c.DrawTurned(*knob, o + Vec2{42, 0}, 0.52f, 0);
    Arrow(c, {214, 160}, {262, 160}, Color::Hex(0xf2c230));
    c.RoundRect({268, 110, 392, 210}, 10, Color::Hex(0x3b3e44));
    PlayerCar(c, {330, 160}, kPi / 2, 0.95f);
}

void HintPainter::Flags(PixelCanvas& c) {
    // The middle flag stands 24 pixels higher than its neighbours.
    for (int i = 0; i < 3; ++i) ItemPainter::DrawFlag(c, 34.f + i * 44, 190.f - (i % 2) * 24, 70);
    Arrow(c, {160, 150}, {222, 150}, Color::Hex(0xf2c230));
    Box lot{232, 60, 388, 240};
    c.RoundRect(lot, 14, Color::Hex(0x3b3e44), Outline{Color::Hex(0x23262b), 2});
    c.DrawTurned(*ParkingPainter::Parking(), lot.Centre(), 1.15f, 0);
    c.Line({246, 70}, {246, 200}, 9, Color::Hex(0xe0342b));
    for (float y = 84; y < 200; y += 28) c.Line({246, y}, {246, y + 12}, 9, Color::Hex(0xf7f7f5));
    // Drawn last to cover the foot of the barrier arm, where the last stripe runs on to y = 208.
    c.Circle({246, 210}, 10, Color::Hex(0x4a4e56), Outline{Color::Hex(0x1f2125), 2});
}

void HintPainter::Clock(PixelCanvas& c) {
    ItemPainter::DrawClock(c, 120, 160, 72);
    Color green = Color::Hex(0x4cb860);
    // Inside this class, plain Paint would name the member function, hence mr::Paint.
    StrokeFont::Draw(c, "+5", {222, 104}, 100, 18, mr::Paint::Linear({0, 104}, Color::Hex(0x7ad68a), {0, 204}, green),
                     Outline{Color::Hex(0x1f5a2a), 3.5f});
}

void HintPainter::Fuel(PixelCanvas& c) {
    ItemPainter::DrawCan(c, 40, 66, 148, 232);
    Arrow(c, {170, 160}, {222, 160}, Color::Hex(0xf2c230));
    ImagePtr gauge = UiSpritePainter::FuelGauge(), needle = UiSpritePainter::FuelNeedle();
    Vec2 pivot{312, 210};
    c.DrawTurned(*gauge, pivot - Vec2{0, 80 * 0.52f}, 0.52f, 0);
    float angle = kPi * 0.36f;
    // Sprites turn about their centre, so the needle's centre is moved out along its own direction
    // to keep its foot at the pivot. Angle 0 is up: 64.8 degrees gives an offset of about (32.9,
    // -15.5).
    Vec2 toCentre = Vec2{std::sin(angle), -std::cos(angle)} * (70 * 0.52f);
    c.DrawTurned(*needle, pivot + toCentre, 0.52f, angle);
}

void HintPainter::Danger(PixelCanvas& c) {
    c.RoundRect({20, 110, 380, 210}, 12, Color::Hex(0x3b3e44));
    c.DrawTurned(*EnemyPainter::Paint(0), {300, 160}, 0.95f, -kPi / 2);
    PlayerCar(c, {100, 160}, kPi / 2, 0.95f);
    Color yellow = Color::Hex(0xf2c230);
    c.Polygon({{200, 40}, {250, 124}, {150, 124}}, yellow, Outline{Color::Hex(0x2a2e36), 5}, 6);
    c.Line({200, 68}, {200, 98}, 10, Color::Hex(0x2a2e36));
    c.Circle({200, 112}, 5.5f, Color::Hex(0x2a2e36));
    std::vector<Vec2> burst;
    for (int i = 0; i < 16; ++i) {
        // Alternating radii give eight spikes.
        float a = i * kPi / 8, r = i % 2 ? 11.f : 24.f;
        burst.push_back(Vec2{200, 164} + Vec2{std::cos(a), std::sin(a)} * r);
    }
    c.Polygon(burst, Color::Hex(0xf08a24), Outline{Color::Hex(0xa8321e), 2.5f}, 1);
}

void HintPainter::Content(PixelCanvas& c, int n) {
    // Wraps any n into 0 to 4, negatives included: -1 % 5 is -1 in C++, and adding 5 gives 4, the
    // danger picture.
    switch (((n % kCount) + kCount) % kCount) {
        case 0: Steering(c); break;
        case 1: Flags(c); break;
        case 2: Clock(c); break;
        case 3: Fuel(c); break;
        default: Danger(c); break;
    }
}

HintPainter::HintPainter(int n) : number(n), canvas(std::make_unique<PixelCanvas>(kW, kH)) {}

// Defined here, where PixelCanvas is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
HintPainter::~HintPainter() = default;

bool HintPainter::PaintStage() {
    PixelCanvas& c = *canvas;
    switch (next) {
        case 0: {
            Box card{6, 6, kW - 10.f, kH - 10.f};
            c.RoundRect(card, 24, mr::Paint::Linear({0, 0}, Color::Hex(0xf7f3ea), {0, kH}, Color::Hex(0xe6dfd0)),
                        Outline{Color::Hex(0xb9ae98), 3});
            break;
        }
        case 1: Content(c, number); break;
        case 2: c.DropShadow({4, 4}, 5, 0.25f); break;
        // Once finished, further calls draw nothing and still return true, so Take also works
        // after the last stage.
        default: return true;
    }
    return ++next >= kStages;
}

ImagePtr HintPainter::Take() {
    while (!PaintStage()) {}
    return canvas->Release(1);
}

ImagePtr HintPainter::Paint(int n) {
    HintPainter painter(n);
    return painter.Take();
}

}  // namespace mr
