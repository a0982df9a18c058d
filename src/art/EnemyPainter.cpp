/*
 * Assembles an enemy sprite from a painted car: the tinted body goes first, then side stripes,
 * trim, dark windows, an optional nose bar and the roof lights. Later draws cover earlier ones, so
 * the order decides what stays visible. A CarSketch built from the same model supplies the pixel
 * positions, which keeps the additions aligned with the layers.
 */
#include "art/EnemyPainter.h"

#include "art/CarCatalog.h"
#include "art/CarPainter.h"
#include "art/CarSketch.h"

namespace mr {

namespace {

// One enemy look: the car model it is built on and its body colour.
struct Look {
    int model;
    uint32_t colour;
    bool pushBar;
};

// If kCount grew without a new row, the extra entry would be zero-filled: model 0, black, no bar.
constexpr Look kLooks[EnemyPainter::kCount] = {
    {1, 0x1d2026, false},   // black sedan
    {9, 0x1b2740, true},    // navy four-by-four
    {5, 0x2a2d33, false},   // dark grey van
    {7, 0x16171b, true},    // black muscle interceptor
};

}  // namespace

void EnemyPainter::LightBar(PixelCanvas& c, float cx, float y, float hw) {
    PixelCanvas glow(c.Width(), c.Height());
    glow.Ellipse({cx - hw * 0.55f, y}, {hw * 0.7f, 7}, Color::Hex(0xff2a2a, 0.55f));
    glow.Ellipse({cx + hw * 0.55f, y}, {hw * 0.7f, 7}, Color::Hex(0x2f6bff, 0.55f));
    PixelCanvas blurred(c.Width(), c.Height());
    blurred.ShadowUnder(glow.Pixels(), {0, 0}, 6, 1);
    // Only the blurred alpha is kept, at 70 percent; the colour is set afresh, red left of the
    // centre and blue from there on.
    for (size_t i = 0; i < blurred.Pixels().rgba.size(); i += 4) {
        size_t px = i / 4;
        int x = int(px % size_t(c.Width()));
        Color tone = x < cx ? Color::Hex(0xff3b30) : Color::Hex(0x3d7bff);
        uint8_t* p = &blurred.Pixels().rgba[i];
        p[0] = uint8_t(tone.r * 255), p[1] = uint8_t(tone.g * 255), p[2] = uint8_t(tone.b * 255);
        p[3] = uint8_t(p[3] * 0.7f);
    }
    c.Draw(blurred.Pixels(), 0, 0);
    Box bar{cx - hw, y - 3.5f, cx + hw, y + 3.5f};
    c.RoundRect(bar, 3, Color::Hex(0x111216), Outline{Color::Hex(0x050506), 1});
    Box red{bar.x0 + 1.5f, bar.y0 + 1.5f, cx - 2.5f, bar.y1 - 1.5f}, blue{cx + 2.5f, bar.y0 + 1.5f, bar.x1 - 1.5f, bar.y1 - 1.5f};
    c.RoundRect(red, 2, Paint::Linear({red.x0, red.y0}, Color::Hex(0xff8a80), {red.x0, red.y1}, Color::Hex(0xe0191b)));
    c.RoundRect(blue, 2, Paint::Linear({blue.x0, blue.y0}, Color::Hex(0x9ec0ff), {blue.x0, blue.y1}, Color::Hex(0x1b4fe0)));
    c.RoundRect(Box::Around({cx, y}, {1.8f, 2}), 0.8f, Color::Hex(0xf4f4f4));
}

ImagePtr EnemyPainter::Paint(int k) {
    const Look& look = kLooks[((k % kCount) + kCount) % kCount];
    CarModel model = CarCatalog::All()[look.model];
    CarLayers layers = CarPainter::Paint(model);
    CarSketch geometry(model);
    PixelCanvas out(CarSketch::kSize, CarSketch::kSize);
    out.Draw(*layers.body, 0, 0, 1, 1, Color::Hex(look.colour));
    for (float side : {-1.f, 1.f}) {
        // The stripe starts at the front of the glass and ends at the rear of the roof or 35
        // percent of the car's length later, whichever comes first.
        float y0 = geometry.Y(model.glassFront), y1 = geometry.Y(std::min(model.roofRear, model.glassFront + 0.35f));
        // The body width is sampled at the stripe's middle row, less 2.2 pixels to keep the line
        // inside the edge.
        float x = geometry.X(0) + side * (geometry.HalfWidthAt((y0 + y1) * 0.5f) - 2.2f);
        out.Line({x, y0}, {x, y1}, 2.6f, Color::Hex(0xf2f2f2));
    }
    out.Draw(*layers.trim, 0, 0);
    out.Draw(*layers.windowsDark, 0, 0);
    if (look.pushBar) {
        float y = geometry.Y(0) - 1.5f;
        Box bar = Box::Around({geometry.X(0), y}, {geometry.HalfWidth() * 0.6f, 2});
        out.RoundRect(bar, 1.5f, Color::Hex(0x3a3d44), Outline{Color::Hex(0x0d0d0f), 1});
    }
    float roofY = geometry.Y(model.roofFront) + 6;
    // The bar follows the roof's width but is capped at 19 pixels per side.
    LightBar(out, geometry.X(0), roofY, std::min(geometry.HalfWidth() * model.roofHalf + 1, 19.f));
    if (model.feature == CarFeature::Van) LightBar(out, geometry.X(0), geometry.Y(0.9f), 12);
    return out.Release(kPixelsPerUnit);
}

}  // namespace mr
