/*
 * Paints square ground tiles by computing a colour for each pixel from noise that repeats at the
 * tile's edges, then drawing small details on top where the material has them. The layout is in
 * units of a kTile-wide tile: u turns canvas pixels into those units and k = 1 / u turns them
 * back. Wall() and Block() both go through WallGround(), which picks the material by chapter and
 * variant, while Road() stands alone. The chapter's seed plus an offset feeds the noise, which
 * keeps layers from sharing a pattern.
 */
#include "art/TilePainter.h"

#include <cmath>

#include "art/ArtRandom.h"
#include "art/PixelCanvas.h"
#include "art/TileCells.h"
#include "art/TileNoise.h"

namespace mr {

namespace {


// Smooth step from 0 at a to 1 at b.
float Smooth(float a, float b, float x) {
    // The clamp holds x outside the two ends at 0 or 1. a may be larger than b for a falling step,
    // as in Snow(), but the two must differ or this divides by zero.
    float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace

// Hashes the coordinates; unsigned arithmetic makes the overflow well defined. The low 24 bits fit
// a float exactly, so dividing by 2^24 stays below 1.
float TilePainter::Grain(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return float(h & 0xffffff) / 16777216.f;
}

// A canvas twice as wide as kTile gives 0.5, so its k is 2. Only the width counts, which assumes a
// square canvas.
float TilePainter::UnitsPerPixel(const PixelCanvas& c) { return float(kTile) / float(c.Width()); }

ImagePtr TilePainter::Road(int chapter, int size) {
    const Chapter& ch = Chapter::Get(chapter);
    auto octaves = TileNoise::Octaves(kTile, 4, 4, ch.seed);
    TileNoise fine(kTile, 64, ch.seed + 5), patches(kTile, 2, ch.seed + 9);
    PixelCanvas c(size, size);
    const float u = UnitsPerPixel(c);
    c.Texture([&](Vec2 px) {
        Vec2 p = px * u;
        float v = TileNoise::Fractal(octaves, p), f = fine.At(p), g = Grain(px, ch.seed);
        Color col = Shade(ch.asphalt, 0.92f + 0.16f * v + 0.08f * (f - 0.5f) + 0.05f * (g - 0.5f));
        // Grain is spread over 0 to 1, so about 1% of the pixels (0.6% in chapter 2) take on the
        // speck colour and about 1.2% turn darker.
        if (g > (chapter == 2 ? 0.994f : 0.99f)) col = Mix(col, ch.asphaltSpeck, 0.45f);
        else if (g < 0.012f) col = Shade(col, 0.8f);
        float s = patches.At(p);
        if (chapter == 1) col = Mix(col, Color::Hex(0xc6b08a), Smooth(0.58f, 0.8f, s * 0.7f + v * 0.3f) * 0.45f);
        if (chapter == 2) {
            col = Mix(col, Color::Hex(0x6f8298), Smooth(0.55f, 0.72f, v) * 0.22f);
            if (g > 0.997f) col = Mix(col, Color::White(), 0.5f);
        }
        return col;
    });
    return c.Release(float(size));
}

void TilePainter::Lawn(PixelCanvas& c, const Chapter& ch, bool flowers) {
    auto octaves = TileNoise::Octaves(kTile, 4, 4, ch.seed + 100);
    TileNoise blades(kTile, 64, ch.seed + 101);
    const float u = UnitsPerPixel(c), k = 1 / u;
    c.Texture([&](Vec2 px) {
        Vec2 p = px * u;
        float v = TileNoise::Fractal(octaves, p), b = blades.At(p);
        return Shade(ch.groundA, 0.88f + 0.2f * v + 0.12f * (b - 0.5f) + 0.05f * (Grain(px, ch.seed) - 0.5f));
    });
    ArtRandom rng(ch.seed + (flowers ? 7 : 3));
    for (int i = 0; i < 70; ++i) {
        // Braces evaluate left to right, so the random numbers are drawn in a fixed order. Blades
        // rise by at most 4 from y 6 or more, which keeps their tips below the tile's top edge.
        Vec2 a{rng.Range(6, 122), rng.Range(6, 122)};
        Vec2 b = a + Vec2{rng.Range(-1.5f, 1.5f), rng.Range(-4, -2.5f)};
        c.Line(a * k, b * k, 1.2f * k, i % 2 ? Shade(ch.groundA, 0.72f) : Shade(ch.groundA, 1.18f));
    }
    if (!flowers) return;
    for (int i = 0; i < 6; ++i) {
        Vec2 o{rng.Range(12, 116), rng.Range(12, 116)};
        for (int n = 0; n < 5; ++n) {
            float a = n * 2 * kPi / 5;
            c.Circle((o + Vec2{std::cos(a), std::sin(a)} * 2.4f) * k, 1.7f * k, Color::Hex(0xf7f4ea));
        }
        c.Circle(o * k, 1.4f * k, Color::Hex(0xf2c230));
    }
}

void TilePainter::Bricks(PixelCanvas& c, const Chapter& ch, bool ivy) {
    TileNoise fine(kTile, 32, ch.seed + 200);
    const float u = UnitsPerPixel(c), k = 1 / u;
    c.Texture([&](Vec2 px) {
        Vec2 p = px * u;
        // Bricks are 32 by 16 units, odd rows shifted by half a brick. Example: p (20, 18) is in
        // row 1 with shift 16, so lx is 4, ly 2 and col 1. The % 4 on col gives the brick cut by
        // the right edge the tone of its other half at the left: in an odd row x 120 and x 5 both
        // give col 0.
        int row = int(p.y) / 16, shift = (row % 2) * 16;
        int lx = (int(p.x) + shift) % 32, ly = int(p.y) % 16, col = ((int(p.x) + shift) / 32) % 4;
        float n = fine.At(p) - 0.5f;
        if (lx < 2 || ly < 2) return Shade(Color::Hex(0xb3a897), 0.95f + 0.1f * n);
        float tone = 0.9f + 0.2f * Grain(col, row, ch.seed);
        float light = 1 + 0.08f * (ly < 4 ? 1.f : 0.f) + 0.04f * (lx < 4 ? 1.f : 0.f) - 0.1f * (ly > 13 ? 1.f : 0.f);
        return Shade(ch.groundB, tone * light + 0.12f * n);
    });
    if (!ivy) return;
    ArtRandom rng(ch.seed + 9);
    for (Vec2 o : {Vec2{34, 36}, Vec2{90, 58}, Vec2{50, 96}}) {
        for (int i = 0; i < 8; ++i) {
            Vec2 q = o + Vec2{rng.Signed() * 13, rng.Signed() * 11};
            Color leaf = Mix(Color::Hex(0x3f7a3a), Color::Hex(0x6fa552), rng.Unit());
            c.Ellipse(q * k, Vec2{4.5f, 3.2f} * k, leaf, Outline{Shade(leaf, 0.6f), k});
        }
    }
}

void TilePainter::Sand(PixelCanvas& c, const Chapter& ch, bool pebbles) {
    auto octaves = TileNoise::Octaves(kTile, 2, 4, ch.seed + 300);
    const float u = UnitsPerPixel(c), k = 1 / u;
    c.Texture([&](Vec2 px) {
        Vec2 p = px * u;
        float v = TileNoise::Fractal(octaves, p);
        // The sine runs 2 whole waves across the tile and 5 down it, and v repeats too, so the
        // ripples meet at the edges. The factors 2 and 5 must stay whole numbers for that.
        float ripple = std::sin(2 * kPi * (2 * p.x + 5 * p.y) / kTile + 6 * kPi * v);
        return Shade(ch.groundA, 0.95f + 0.045f * ripple + 0.1f * (v - 0.5f) + 0.05f * (Grain(px, ch.seed) - 0.5f));
    });
    if (!pebbles) return;
    ArtRandom rng(ch.seed + 31);
    for (int i = 0; i < 14; ++i) {
        Vec2 o{rng.Range(10, 118), rng.Range(10, 118)};
        Vec2 r{rng.Range(1.8f, 4.5f), rng.Range(1.5f, 3.5f)};
        Color stone = Mix(Color::Hex(0x9c8a72), Color::Hex(0xc9b79a), rng.Unit());
        // The shadow goes down first, one unit right and down, so that the stone covers all but
        // its rim.
        c.Ellipse((o + Vec2{1, 1}) * k, r * k, Color::Hex(0x000000, 0.2f));
        c.Ellipse(o * k, r * k, Paint::Lit((o - r) * k, (o + r) * k, stone, 0.15f), Outline{Shade(stone, 0.65f), k});
    }
}

void TilePainter::Rock(PixelCanvas& c, const Chapter& ch, bool strata) {
    TileCells plates(kTile, 4, ch.seed + 400);
    auto octaves = TileNoise::Octaves(kTile, 4, 3, ch.seed + 401);
    const float u = UnitsPerPixel(c);
    c.Texture([&](Vec2 px) {
        Vec2 p = px * u;
        float v = TileNoise::Fractal(octaves, p);
        if (strata) {
            // Four waves down and one across tilt the bands while keeping them seamless; crests
            // above 0.93 get a darker line.
            float band = std::sin(2 * kPi * 4 * p.y / kTile + 5 * v + 2 * kPi * p.x / kTile);
            return Shade(ch.groundB, 0.9f + 0.08f * band + 0.14f * (v - 0.5f) - (band > 0.93f ? 0.12f : 0.f));
        }
        TileCells::Hit hit = plates.At(p);
        float tone = 0.88f + 0.16f * Grain(hit.id, 7, ch.seed);
        // A crack is full up to 0.6 units from a border and gone at 1.6; at 1.1 it is 0.5 and
        // takes 0.14 off the shade.
        float crack = 1 - Smooth(0.6f, 1.6f, hit.border);
        float rim = Smooth(1.6f, 4.f, hit.border);
        return Shade(ch.groundB, tone * (0.95f + 0.05f * rim) + 0.1f * (v - 0.5f) - 0.28f * crack);
    });
}

void TilePainter::Snow(PixelCanvas& c, const Chapter& ch, int variant) {
    auto octaves = TileNoise::Octaves(kTile, 4, 4, ch.seed + 500);
    const float u = UnitsPerPixel(c), k = 1 / u;
    c.Texture([&](Vec2 px) {
        Vec2 p = px * u;
        float v = TileNoise::Fractal(octaves, p);
        float drift = 0.5f + 0.5f * std::sin(2 * kPi * (p.x + 2 * p.y) / kTile + 4 * v);
        // The limits are reversed, so low noise takes more of the blue-grey: none at 0.62, the
        // full 0.45 at 0.32. With the drift added the mix stays at or below 0.57.
        Color col = Mix(ch.groundA, Color::Hex(0xcbd8e7), Smooth(0.62f, 0.32f, v) * 0.45f + drift * 0.12f);
        return Shade(col, 0.99f + 0.03f * (Grain(px, ch.seed) - 0.5f));
    });
    ArtRandom rng(ch.seed + variant * 13);
    if (variant == 1) {
        for (int i = 0; i < 12; ++i) {
            Vec2 o{rng.Range(10, 118), rng.Range(10, 118)};
            float s = rng.Range(1.5f, 3);
            c.Line((o - Vec2{s, 0}) * k, (o + Vec2{s, 0}) * k, k, Color::Hex(0xffffff));
            c.Line((o - Vec2{0, s}) * k, (o + Vec2{0, s}) * k, k, Color::Hex(0xffffff));
            c.Circle(o * k, 0.9f * k, Color::Hex(0xdff3ff));
        }
    }
    if (variant == 2) {
        for (int i = 0; i < 7; ++i) {
            Vec2 o{rng.Range(14, 114), rng.Range(14, 114)};
            float a0 = rng.Range(0, 2 * kPi);
            Color needle = Color::Hex(0x3d6b4f);
            c.Line(o * k, (o + Vec2{std::cos(a0), std::sin(a0)} * 9) * k, 1.4f * k, Color::Hex(0x6b5440));
            // Needle pairs sit 2, 4, 6 and 8 units along the 9-unit stem, leaning 0.9 radians to
            // either side.
            for (int n = 1; n <= 4; ++n) {
                Vec2 q = o + Vec2{std::cos(a0), std::sin(a0)} * (n * 2.f);
                c.Line(q * k, (q + Vec2{std::cos(a0 + 0.9f), std::sin(a0 + 0.9f)} * 3.5f) * k, k, needle);
                c.Line(q * k, (q + Vec2{std::cos(a0 - 0.9f), std::sin(a0 - 0.9f)} * 3.5f) * k, k, needle);
            }
        }
    }
}

void TilePainter::Ice(PixelCanvas& c, const Chapter& ch) {
    TileCells floes(kTile, 3, ch.seed + 600);
    auto octaves = TileNoise::Octaves(kTile, 4, 3, ch.seed + 601);
    const float u = UnitsPerPixel(c);
    c.Texture([&](Vec2 px) {
        Vec2 p = px * u;
        float v = TileNoise::Fractal(octaves, p);
        TileCells::Hit hit = floes.At(p);
        float crack = 1 - Smooth(0.5f, 1.4f, hit.border);
        Color col = Shade(ch.groundB, 0.95f + 0.08f * (v - 0.5f) + 0.05f * Grain(hit.id, 3, ch.seed));
        // Cracks are mixed towards white here, up to 80%, where Rock() darkens them.
        return Mix(col, Color::White(), crack * 0.8f);
    });
}

void TilePainter::WallGround(PixelCanvas& c, const Chapter& ch, int chapter, int n) {
    // Wraps n into 0 to 3 for negative values too: -1 gives 3 and 5 gives 1.
    n = ((n % 4) + 4) % 4;
    // Any chapter other than 0 and 1 ends up with snow and ice.
    if (chapter == 0) n < 2 ? Lawn(c, ch, n == 1) : Bricks(c, ch, n == 3);
    else if (chapter == 1) n < 2 ? Sand(c, ch, n == 1) : Rock(c, ch, n == 3);
    else n < 3 ? Snow(c, ch, n) : Ice(c, ch);
}

ImagePtr TilePainter::Wall(int chapter, int n, int size) {
    PixelCanvas c(size, size);
    WallGround(c, Chapter::Get(chapter), chapter, n);
    return c.Release(float(size));
}

ImagePtr TilePainter::Block(int chapter, int size) {
    PixelCanvas c(size, size);
    WallGround(c, Chapter::Get(chapter), chapter, 0);
    // The barrier gets its own canvas so that the drop shadow follows its outline; on the filled
    // ground canvas there would be no outline to follow.
    PixelCanvas barrier(size, size);
    const float k = 1 / UnitsPerPixel(c);
    auto scaled = [k](Box b) { return Box{b.x0 * k, b.y0 * k, b.x1 * k, b.y1 * k}; };
    Box block = scaled({12, 36, 116, 92});
    barrier.RoundRect(block, 9 * k, Paint::Lit({block.x0, block.y0}, {block.x1, block.y1}, Color::Hex(0xbfc2c6), 0.12f),
                      Outline{Color::Hex(0x6d7177), 2 * k});
    Box band = scaled({20, 48, 108, 80});
    Vec2 bc = band.Centre(), bh = band.Half();
    barrier.Shape(band, [=](Vec2 p) { return sdf::RoundRect(p, bc, bh, 5 * k); }, [k](Vec2 p) {
        // Dividing by k brings the stripes back to layout units, so their count does not change
        // with the size. Layout point (20, 48) sums to 68, which leaves 2 of 22 and is red; (30,
        // 50) leaves 14 and is white.
        return std::fmod((p.x + p.y) / k, 22.f) < 11 ? Color::Hex(0xd8322a) : Color::Hex(0xf4f4f2);
    }, Outline{Color::Hex(0x7a1a15), 1.5f * k});
    barrier.Line(Vec2{18, 40} * k, Vec2{110, 40} * k, 2.5f * k, Color::Hex(0xffffff, 0.45f));
    for (float x : {26.f, 102.f})
        barrier.Circle(Vec2{x, 86} * k, 2.5f * k, Color::Hex(0xf2c230), Outline{Color::Hex(0x8a6a12), k});
    barrier.DropShadow(Vec2{4, 4} * k, 4 * k, 0.3f);
    c.Draw(barrier.Pixels(), 0, 0);
    return c.Release(float(size));
}

}  // namespace mr
