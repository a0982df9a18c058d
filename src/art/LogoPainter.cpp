/*
 * Paints the title picture on one canvas in a fixed order of stages, where later layers cover
 * earlier ones. Each PaintStage call does one stage and advances a counter; Take runs whatever is
 * left and releases the canvas, and Paint does it all with a temporary painter. The car's layers
 * are made in one stage, drawn in the next two and then dropped.
 */
#include "art/LogoPainter.h"

#include <cmath>

#include "art/ArtRandom.h"
#include "art/CarCatalog.h"
#include "art/CarPainter.h"
#include "art/CarPalette.h"
#include "art/PixelCanvas.h"
#include "art/StrokeFont.h"

namespace mr {

namespace {

// The badge's outline, shared by the badge and its walls.
constexpr Box kBadge{24, 30, 1000, 370};
// Signed distance to the badge's edge, negative inside, so adding a number to it shrinks the shape
// by that much.
float BadgeShape(Vec2 p) { return sdf::RoundRect(p, kBadge.Centre(), kBadge.Half(), 64); }
// Where the car stands, and its heading.
constexpr Vec2 kCarAt{848, 236};
constexpr float kCarAngle = kPi / 2 - 0.18f;

}  // namespace

void LogoPainter::Badge(PixelCanvas& c) {
    // The namespace is spelled out because inside this class Paint names the member function.
    c.Shape(kBadge, BadgeShape, mr::Paint::Linear({0, 30}, Color::Hex(0x2b4a78), {0, 370}, Color::Hex(0x182a47)),
            Outline{Color::Hex(0xf08a24), 9});
}

void LogoPainter::Walls(PixelCanvas& c) {
    ArtRandom rng(2024);
    Color wall = Color::Hex(0x9cc0ee, 0.2f);
    for (float y = 70; y < 340; y += 40) {
        for (float x = 70; x < 960; x += 40) {
            // Both random draws happen before a cell can be skipped, so each cell uses exactly
            // two. With the fixed seed the maze stays the same; adding or reordering draws would
            // change it.
            bool across = rng.Unit() < 0.5f;
            if (rng.Unit() < 0.25f) continue;
            Vec2 a{x, y}, b = across ? Vec2{x + 40, y} : Vec2{x, y + 40};
            Box reach = Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(5);
            // Keeps the part of a wall 8 wide that lies at least 16 inside the badge. A wall from
            // x 950 to 990 is cut at 984, as the badge ends at 1000.
            c.Shape(reach, [&](Vec2 p) { return std::max(sdf::Segment(p, a, b) - 4, BadgeShape(p) + 16); }, wall);
        }
    }
}

CarLayers LogoPainter::CarPainted() { return CarPainter::Paint(CarCatalog::All()[6]); }

void LogoPainter::CarBody(PixelCanvas& c, const CarLayers& car) {
    for (int i = 0; i < 3; ++i) {
        // Speed lines at three heights, drawn first so that the car covers them. The top one rises
        // 12 over 70, close to the car's own tilt of 0.18 radians.
        float y = kCarAt.y - 30 + i * 30;
        c.Line({kCarAt.x - 190, y + 34}, {kCarAt.x - 120 + i * 10.f, y + 22}, 7, Color::Hex(0xffffff, 0.55f));
    }
    // The car's four layers must share place, scale and angle to line up. Only the body is given a
    // paint colour.
    c.DrawTurned(*car.body, kCarAt, 1.7f, kCarAngle, 1, CarPalette::CarColors(6)[0]);
    c.DrawTurned(*car.trim, kCarAt, 1.7f, kCarAngle);
}

void LogoPainter::CarGlass(PixelCanvas& c, const CarLayers& car) {
    c.DrawTurned(*car.windows, kCarAt, 1.7f, kCarAngle);
    c.DrawTurned(*car.spoiler, kCarAt, 1.7f, kCarAngle);
}

void LogoPainter::Word(PixelCanvas& c, const char* word, float x, float y) {
    // The gradient is fixed, not tied to the word's place, so it spans both lines of the title
    // instead of restarting in each.
    mr::Paint fill = mr::Paint::Linear({0, 60}, Color::Hex(0xffe36b), {0, 330}, Color::Hex(0xf08a24));
    Outline edge{Color::Hex(0x3a1d08), 7};
    StrokeFont::Draw(c, word, {x, y}, 122, 32, fill, edge, 0.26f);
}

LogoPainter::LogoPainter() : canvas(std::make_unique<PixelCanvas>(1024, 400)) {}

// Defined here, where PixelCanvas is a complete type, which the unique_ptr needs to delete it.
LogoPainter::~LogoPainter() = default;

bool LogoPainter::PaintStage() {
    PixelCanvas& c = *canvas;
    switch (next) {
        case 0: Badge(c); break;
        case 1: Walls(c); break;
        case 2: car = CarPainted(); break;
        case 3: CarBody(c, car); break;
        case 4: CarGlass(c, car); car = {}; break;
        case 5: Word(c, "MAZE", 96, 58); break;
        case 6: Word(c, "RALLY", 150, 214); break;
        case 7: c.DropShadow({5, 6}, 6, 0.25f); break;
        default: return true;
    }
    // True comes with the last stage itself: the eighth call adds the shadow and returns true.
    // Later calls paint nothing and return true as well.
    return ++next >= kStages;
}

ImagePtr LogoPainter::Take() {
    while (!PaintStage()) {}
    return canvas->Release(1);
}

ImagePtr LogoPainter::Paint() {
    LogoPainter painter;
    return painter.Take();
}

}  // namespace mr
