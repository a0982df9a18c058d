/*
 * Composes the icon in layers on a canvas of fixed size: badge, flag, then the turned car, with a
 * drop shadow last. Other sizes are scaled from that finished picture, so proportions do not
 * depend on the size asked for. The maskable icon reuses the same picture, shrunk onto a plain
 * background.
 */
#include "art/AppIconPainter.h"

#include "art/ArtRandom.h"
#include "art/CarCatalog.h"
#include "art/CarPainter.h"
#include "art/CarPalette.h"
#include "art/PixelCanvas.h"
#include "art/ItemPainter.h"

namespace mr {

namespace {

// The badge filling the square (maskable icons keep their middle), with faint maze walls.
void Badge(PixelCanvas& c) {
    const float s = float(c.Width());
    Box badge{0, 0, s, s};
    auto shape = [=](Vec2 p) { return sdf::RoundRect(p, badge.Centre(), badge.Half(), s * 0.18f); };
    c.Shape(badge, shape, mr::Paint::Linear({0, 0}, Color::Hex(0x2b4a78), {0, s}, Color::Hex(0x182a47)),
            Outline{Color::Hex(0xf08a24), s * 0.03f});
    // The fixed seed gives the same maze walls on every run.
    ArtRandom rng(512);
    Color wall = Color::Hex(0x9cc0ee, 0.28f);
    const float step = s / 8;
    for (float y = step; y < s - step / 2; y += step) {
        for (float x = step; x < s - step / 2; x += step) {
            if (rng.Unit() < 0.3f) continue;
            bool across = rng.Unit() < 0.5f;
            Vec2 a{x, y}, b = across ? Vec2{x + step, y} : Vec2{x, y + step};
            // At 512 pixels the step is 64 and walls start from 64 to 448. One going right from
            // 448 would end at 512, beyond the limit of 480, and is dropped.
            if (b.x > s - step / 2 || b.y > s - step / 2) continue;
            c.Line(a, b, s * 0.022f, wall);
        }
    }
}
}  // namespace

ImagePtr AppIconPainter::Paint(int size) {
    PixelCanvas c(kDrawSize, kDrawSize);
    Badge(c);
    ImagePtr flag = ItemPainter::Flag();
    c.Draw(*flag, kDrawSize * 0.6f, kDrawSize * 0.12f, kDrawSize * 0.3f / float(flag->width));
    CarLayers car = CarPainter::Paint(CarCatalog::All()[6]);
    Vec2 at{kDrawSize * 0.45f, kDrawSize * 0.56f};
    float scale = kDrawSize * 0.62f / float(car.body->height);
    float angle = kPi / 2 - 0.45f;
    // The three layers share place, scale and angle so that they line up. The body goes first and
    // is the one given a car colour; trim and windows lie over it.
    c.DrawTurned(*car.body, at, scale, angle, 1, CarPalette::CarColors(6)[0]);
    c.DrawTurned(*car.trim, at, scale, angle);
    c.DrawTurned(*car.windows, at, scale, angle);
    c.DropShadow({0, kDrawSize * 0.012f}, kDrawSize * 0.012f, 0.3f);
    if (size == kDrawSize) return c.Release(1);
    PixelCanvas out(size, size);
    out.Draw(c.Pixels(), 0, 0, float(size) / kDrawSize);
    return out.Release(1);
}

ImagePtr AppIconPainter::PaintMaskable(int size) {
    ImagePtr badge = Paint(kDrawSize);
    PixelCanvas c(size, size);
    c.Clear(Color::Hex(0x213a60));
    // For a size of 100 the badge is 80 wide with a margin of 10 on each side.
    const float inner = float(size) * kSafeZone;
    c.Draw(*badge, (float(size) - inner) / 2, (float(size) - inner) / 2, inner / kDrawSize);
    return c.Release(1);
}

}  // namespace mr
