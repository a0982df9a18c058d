/*
 * Paints the scenery and road props, each on its own square canvas, from circles, lines and
 * polygons at fixed pixel positions. Deco and RoadProp wrap their indices into range, look up a
 * painter in a table, let it draw, then add a shadow under things that stand up and release the
 * image. Within a painter the order of calls is the stacking order, so later shapes cover earlier
 * ones. Random details come from generators with fixed seeds, so an extra draw in the middle of a
 * painter shifts every random value after it.
 */
#include "art/DecoPainter.h"

#include <cmath>

#include "art/ArtRandom.h"
#include "art/PixelCanvas.h"

namespace mr {

namespace {


// An outline a shade darker than a fill.
Outline Edge(Color fill, float width = 1.8f) { return {Shade(fill, 0.6f), width}; }

// A lit fill for a circle.
Paint Dome(Vec2 c, float r, Color base) { return Paint::Radial(c - Vec2{r * 0.4f, r * 0.4f}, r * 1.5f, Shade(base, 1.18f), Shade(base, 0.82f)); }

}  // namespace

// The radius swings with three and five waves per turn. Whole numbers of waves make the outline
// close without a step, and the weights 0.6 and 0.4 add up to 1, so the radius stays within
// `wobble` of the nominal one: 44 with 0.12 gives 38.7 to 49.3. Heights are then squashed to 0.8,
// and the seed only sets where the bumps fall.
std::vector<Vec2> DecoPainter::Blob(Vec2 centre, float radius, float wobble, unsigned seed) {
    ArtRandom rng(seed);
    float k1 = rng.Range(0, 6.28f), k2 = rng.Range(0, 6.28f);
    std::vector<Vec2> pts;
    for (int i = 0; i < 28; ++i) {
        float a = i * 2 * kPi / 28;
        float r = radius * (1 + wobble * (0.6f * std::sin(3 * a + k1) + 0.4f * std::sin(5 * a + k2)));
        pts.push_back(centre + Vec2{std::cos(a) * r, std::sin(a) * r * 0.8f});
    }
    return pts;
}

// Seven outer clumps reach 28 + 22 = 50 pixels from the centre. The crown of radius 34 then hides
// their inner parts, leaving a scalloped rim, and the five lighter clumps end at 16 + 12 = 28,
// inside the crown.
void DecoPainter::Tree(PixelCanvas& c) {
    Color leaf = Color::Hex(0x3f8a3e);
    Vec2 o{62, 62};
    for (int i = 0; i < 7; ++i) {
        float a = i * 2 * kPi / 7 + 0.3f;
        Vec2 q = o + Vec2{std::cos(a), std::sin(a)} * 28;
        c.Circle(q, 22, Dome(q, 22, Shade(leaf, 0.9f)), Edge(leaf, 2));
    }
    c.Circle(o, 34, Dome(o, 34, leaf));
    for (int i = 0; i < 5; ++i) {
        float a = i * 2 * kPi / 5 + 0.8f;
        Vec2 q = o + Vec2{std::cos(a), std::sin(a)} * 16;
        c.Circle(q, 12, Dome(q, 12, Shade(leaf, 1.12f)), Outline{Shade(leaf, 0.85f), 1.2f});
    }
    c.Circle(o + Vec2{-14, -16}, 8, Color::Hex(0x9fd87a, 0.55f));
}

void DecoPainter::Hedge(PixelCanvas& c) {
    Color leaf = Color::Hex(0x3c7d3a);
    c.RoundRect({10, 40, 118, 90}, 18, Paint::Lit({10, 40}, {118, 90}, leaf, 0.14f), Edge(leaf, 2));
    ArtRandom rng(5);
    for (int i = 0; i < 16; ++i) {
        // With a radius of up to 10, a clump can reach y 38 or 92, two pixels past the hedge's
        // straight edges, which breaks up the outline.
        Vec2 q{rng.Range(20, 108), rng.Range(48, 82)};
        c.Circle(q, rng.Range(6, 10), Dome(q, 9, Shade(leaf, rng.Range(0.95f, 1.15f))), Outline{Shade(leaf, 0.8f), 1});
    }
    c.RoundRect({16, 44, 112, 52}, 4, Color::Hex(0xb6e39a, 0.35f));
}

void DecoPainter::Bench(PixelCanvas& c) {
    Color wood = Color::Hex(0xb07a45), iron = Color::Hex(0x3a3d44);
    // The irons go down first so that the slats cover them; they show only in the gaps and at the
    // two ends.
    for (float x : {28.f, 100.f}) c.RoundRect(Box::Around({x, 64}, {4, 26}), 2, iron, Edge(iron));
    for (int i = 0; i < 4; ++i) {
        // Slats are 9 pixels high at a pitch of 12, leaving gaps of 3: 42 to 51, 54 to 63, and so
        // on. Each is 4% darker than the one above.
        Box slat{18, 42.f + i * 12, 110, 51.f + i * 12};
        c.RoundRect(slat, 3, Paint::Lit({slat.x0, slat.y0}, {slat.x1, slat.y1}, Shade(wood, 1 - 0.04f * i), 0.14f), Edge(wood));
        c.Line({24, slat.y0 + 2.5f}, {104, slat.y0 + 2.5f}, 1.2f, Color::Hex(0xe0b07a, 0.7f));
    }
}

void DecoPainter::FlowerBed(PixelCanvas& c) {
    Color soil = Color::Hex(0x6b4a32);
    c.RoundRect({14, 22, 114, 106}, 20, Color::Hex(0xb9b2a6), Edge(Color::Hex(0xb9b2a6), 2));
    c.RoundRect({22, 30, 106, 98}, 14, Paint::Lit({22, 30}, {106, 98}, soil, 0.12f), Outline{Shade(soil, 0.7f), 1.2f});
    ArtRandom rng(8);
    const uint32_t petals[] = {0xe8352b, 0xf2c230, 0xe85d9c, 0xf4f4f4, 0x8e5bd6};
    for (int i = 0; i < 13; ++i) {
        // Centres keep at least 12 pixels from the soil's edge, and a flower with its leaf reaches
        // about 8, so nothing spills over the stone border.
        Vec2 o{rng.Range(34, 94), rng.Range(42, 86)};
        Color petal = Color::Hex(petals[i % 5]);
        c.Circle(o + Vec2{3, 3}, 4, Color::Hex(0x2f6a2c));
        for (int k = 0; k < 5; ++k) {
            // Adding i radians turns each flower differently, so the petals don't line up across
            // the bed.
            float a = k * 2 * kPi / 5 + i;
            c.Circle(o + Vec2{std::cos(a), std::sin(a)} * 3.2f, 2.6f, petal, Outline{Shade(petal, 0.7f), 0.8f});
        }
        c.Circle(o, 1.8f, Color::Hex(0xffe9a0));
    }
}

void DecoPainter::Cactus(PixelCanvas& c) {
    Color green = Color::Hex(0x4f9a4a);
    // Each limb is drawn twice, first 3.6 pixels wider in a dark tone, which leaves a 1.8 pixel
    // rim on each side. The gradient is fixed to the canvas rather than to the limb, so the left
    // arm is light and the right arm dark.
    auto limb = [&](std::vector<Vec2> pts, float w) {
        c.Polyline(pts, w + 3.6f, Shade(green, 0.55f));
        c.Polyline(pts, w, Paint::Linear({40, 0}, Shade(green, 1.2f), {90, 0}, Shade(green, 0.85f)));
    };
    limb({{64, 100}, {64, 22}}, 20);
    // The arms start at x 56 and 72, inside the trunk's span of 54 to 74, so no gap opens where
    // they join.
    limb({{56, 72}, {36, 72}, {36, 44}}, 12);
    limb({{72, 62}, {92, 62}, {92, 36}}, 12);
    for (float y = 30; y < 96; y += 10) c.Line({60, y}, {60, y + 5}, 1.2f, Shade(green, 0.7f));
    for (float y = 28; y < 96; y += 9) c.Line({69, y + 3}, {69, y + 7}, 1.2f, Color::Hex(0xf3efd6, 0.8f));
    c.Ellipse({64, 102}, {16, 4}, Color::Hex(0x8a6a44, 0.8f));
}

void DecoPainter::Boulders(PixelCanvas& c) {
    Color rock = Color::Hex(0xa3876a);
    struct Stone { Vec2 o; Vec2 r; };
    for (Stone s : {Stone{{52, 58}, {30, 24}}, Stone{{88, 78}, {20, 16}}, Stone{{40, 90}, {14, 11}}}) {
        // Only r.x shapes the outline; its height comes from Blob's 0.8 squash, 30 giving 24. The
        // r.y values match that and place the light, highlight and crack, so change both together.
        // The seed is the stone's x position, which means that moving a stone sideways also
        // reshapes it.
        auto blob = Blob(s.o, s.r.x, 0.08f, unsigned(s.o.x));
        c.Polygon(blob, Paint::Lit(s.o - s.r, s.o + s.r, rock, 0.2f), Edge(rock, 2), 2);
        c.Ellipse(s.o - s.r * 0.35f, s.r * 0.35f, Color::Hex(0xffffff, 0.25f));
        c.Line(s.o + Vec2{-s.r.x * 0.2f, s.r.y * 0.1f}, s.o + Vec2{s.r.x * 0.3f, s.r.y * 0.4f}, 1.5f, Shade(rock, 0.7f));
    }
}

void DecoPainter::Bones(PixelCanvas& c) {
    Color bone = Color::Hex(0xefe6d0);
    auto boneAt = [&](Vec2 a, Vec2 b) {
        // n is the unit normal to the bone, used to set the two knobs at each end 3.5 pixels
        // either side of its axis.
        Vec2 d = (b - a).Normalized(), n{-d.y, d.x};
        for (Vec2 end : {a, b})
            for (float s : {-1.f, 1.f}) c.Circle(end + n * (3.5f * s), 5, bone, Edge(bone, 1.5f));
        // The shaft comes after the knobs so that its light core covers their outlines and joins
        // the ends into one shape.
        c.Line(a, b, 7, Shade(bone, 0.6f));
        c.Line(a, b, 4, bone);
    };
    boneAt({26, 94}, {78, 74});
    boneAt({36, 70}, {86, 104});
    Vec2 s{80, 42};
    // The horns are one polygon running behind the skull, which is drawn next and hides the
    // middle.
    c.Polygon({{s.x - 22, s.y - 12}, {s.x - 12, s.y - 2}, {s.x + 12, s.y - 2}, {s.x + 22, s.y - 12}, {s.x + 14, s.y - 4}}, bone, Edge(bone, 1.5f), 2);
    c.Ellipse(s, {14, 12}, Paint::Lit(s - Vec2{14, 12}, s + Vec2{14, 12}, bone, 0.1f), Edge(bone, 1.8f));
    c.RoundRect(Box::Around(s + Vec2{0, 13}, {6, 7}), 4, bone, Edge(bone, 1.5f));
    for (float x : {-5.5f, 5.5f}) c.Ellipse(s + Vec2{x, 0}, {4, 4.8f}, Color::Hex(0x4a3b2c));
    c.Circle(s + Vec2{-2, 15}, 1.2f, Color::Hex(0x4a3b2c));
    c.Circle(s + Vec2{2, 15}, 1.2f, Color::Hex(0x4a3b2c));
}

void DecoPainter::DryBush(PixelCanvas& c) {
    Color twig = Color::Hex(0x8a6a44);
    ArtRandom rng(21);
    Vec2 o{64, 66};
    c.Circle(o, 30, Color::Hex(0xa5865e, 0.25f));
    for (int i = 0; i < 16; ++i) {
        // Twigs are spaced evenly at 22.5 degrees and then nudged by up to 0.2 radians, so the
        // bush looks irregular without large bare sectors.
        float a = i * 2 * kPi / 16 + rng.Signed() * 0.2f, len = rng.Range(24, 40);
        Vec2 d{std::cos(a), std::sin(a)}, end = o + d * len, mid = o + d * (len * 0.55f);
        c.Line(o, end, 2.4f, twig);
        Vec2 side{std::cos(a + 0.7f), std::sin(a + 0.7f)};
        c.Line(mid, mid + side * 10, 1.6f, Shade(twig, 1.15f));
        c.Circle(end, 1.8f, Color::Hex(0xc9a46a));
    }
    // Covers the point where all the twigs meet.
    c.Circle(o, 5, Shade(twig, 0.8f));
}

void DecoPainter::Pine(PixelCanvas& c) {
    Color needles = Color::Hex(0x2f6b4a);
    Vec2 o{62, 62};
    for (int layer = 0; layer < 3; ++layer) {
        // The tiers have radii 44, 31 and 18, each lighter than the one below and turned 0.2
        // radians further so that their points don't line up.
        float r = 44 - layer * 13.f;
        std::vector<Vec2> star;
        for (int i = 0; i < 16; ++i) {
            // Odd points are pulled in to 72% of the radius, so 16 points make an eight-pointed
            // star.
            float a = i * kPi / 8 + layer * 0.2f, rr = i % 2 ? r * 0.72f : r;
            star.push_back(o + Vec2{std::cos(a), std::sin(a)} * rr);
        }
        Color tone = Shade(needles, 0.9f + layer * 0.12f);
        c.Polygon(star, Paint::Lit(o - Vec2{r, r}, o + Vec2{r, r}, tone, 0.15f), Edge(tone, 1.6f), 1.5f);
        for (int i = 0; i < 8; ++i) {
            float a = i * kPi / 4 + layer * 0.2f;
            // Keeps snow to the tips facing up and left, y growing downwards. On the lowest tier i
            // = 4, 5 and 6 pass, with sums of -1, -1.41 and -1, while i = 3 and 7 give about 0 and
            // are skipped.
            if (std::cos(a) + std::sin(a) > -0.3f) continue;
            c.Circle(o + Vec2{std::cos(a), std::sin(a)} * (r * 0.8f), 3.2f - layer * 0.6f, Color::Hex(0xf4f8fc), Outline{Color::Hex(0xbfcddc), 1});
        }
    }
    c.Circle(o, 5, Color::Hex(0xf4f8fc), Outline{Color::Hex(0xbfcddc), 1});
}

void DecoPainter::Snowman(PixelCanvas& c) {
    Color snow = Color::Hex(0xf4f8fc);
    Outline edge{Color::Hex(0x9fb0c4), 1.8f};
    c.Circle({64, 80}, 30, Dome({64, 80}, 30, snow), edge);
    c.Circle({64, 46}, 21, Dome({64, 46}, 21, snow), edge);
    c.Line({34, 44}, {18, 30}, 3, Color::Hex(0x6b4a32));
    c.Line({94, 44}, {110, 30}, 3, Color::Hex(0x6b4a32));
    // The scarf covers the join between head and body, so it has to follow both circles.
    c.RoundRect(Box::Around({64, 62}, {20, 4}), 3, Color::Hex(0xd8322a), Edge(Color::Hex(0xd8322a), 1.2f));
    c.Circle({64, 40}, 12, Color::Hex(0x2a2c31), Outline{Color::Hex(0x111215), 1.5f});
    c.Circle({64, 40}, 7, Color::Hex(0x3d4047));
    // The nose starts at y 50, above the hat's lower edge at 52, and is drawn after the hat to
    // stay whole.
    c.Polygon({{64, 50}, {60, 54}, {66, 66}}, Color::Hex(0xf08a24), Edge(Color::Hex(0xf08a24), 1));
    for (float y : {76.f, 88.f}) c.Circle({64, y}, 2.5f, Color::Hex(0x2a2c31));
}

void DecoPainter::IcePatch(PixelCanvas& c) {
    auto blob = Blob({64, 64}, 44, 0.12f, 77);
    c.Polygon(blob, Paint::Linear({20, 20}, Color::Hex(0xe6f6ff, 0.92f), {108, 108}, Color::Hex(0x9cc9e8, 0.92f)),
              Outline{Color::Hex(0x7fa9c9), 1.8f}, 2);
    Color crack = Color::Hex(0xffffff, 0.85f);
    // The three cracks share the points (58, 60) and (66, 82); move them in every line or the
    // branches come apart.
    c.Polyline({{40, 50}, {58, 60}, {66, 82}, {82, 90}}, 1.5f, crack);
    c.Polyline({{58, 60}, {80, 48}, {96, 56}}, 1.5f, crack);
    c.Polyline({{66, 82}, {50, 92}}, 1.2f, crack);
    c.Line({38, 38}, {60, 30}, 3, Color::Hex(0xffffff, 0.6f));
}

void DecoPainter::FrozenBush(PixelCanvas& c) {
    Color leaf = Color::Hex(0x6f8f86);
    ArtRandom rng(33);
    Vec2 o{64, 64};
    for (int i = 0; i < 11; ++i) {
        float a = i * 2 * kPi / 11, r = rng.Range(18, 26);
        Vec2 q = o + Vec2{std::cos(a), std::sin(a)} * r;
        c.Circle(q, 15, Dome(q, 15, leaf), Edge(leaf, 1.6f));
    }
    // The clumps' inner edges lie at most 26 - 15 = 11 pixels from the centre, so this circle of
    // radius 24 closes the middle.
    c.Circle(o, 24, Dome(o, 24, Shade(leaf, 1.05f)));
    for (int i = 0; i < 14; ++i) {
        Vec2 q = o + Vec2{rng.Signed() * 30, rng.Signed() * 30};
        // Drops patches in the corners of the square, where an offset of (30, 30) is 42 pixels
        // out, so fewer than 14 may be drawn.
        if ((q - o).Magnitude() > 34) continue;
        c.Ellipse(q - Vec2{2, 2}, {6, 4}, Color::Hex(0xf2f8fc, 0.9f));
    }
}

void DecoPainter::Cone(PixelCanvas& c) {
    Color orange = Color::Hex(0xf07a22);
    c.RoundRect({40, 40, 88, 88}, 7, Paint::Lit({40, 40}, {88, 88}, Color::Hex(0x3a3d44), 0.25f), Edge(Color::Hex(0x3a3d44), 1.8f));
    c.Circle({64, 64}, 19, Dome({64, 64}, 19, orange), Edge(orange, 2));
    c.Ring({64, 64}, 12, 5, Color::Hex(0xf6f6f4));
    c.Circle({64, 64}, 5.5f, Dome({64, 64}, 6, orange), Edge(orange, 1.2f));
}

void DecoPainter::Manhole(PixelCanvas& c) {
    Color iron = Color::Hex(0x4a4d53);
    c.Circle({64, 64}, 30, Paint::Lit({34, 34}, {94, 94}, iron, 0.15f), Outline{Color::Hex(0x25272b), 2.2f});
    c.Ring({64, 64}, 24, 2, Color::Hex(0x33363b));
    for (float d = -16; d <= 16; d += 8) {
        // Half the chord of a radius 22 circle at distance d: 22 through the middle, about 15.1 at
        // d = 16. This keeps the grid inside the ring, and the max guards the square root should d
        // ever exceed 22.
        float h = std::sqrt(std::max(0.f, 22.f * 22.f - d * d));
        c.Line({64 + d, 64 - h}, {64 + d, 64 + h}, 2, Color::Hex(0x33363b));
        c.Line({64 - h, 64 + d}, {64 + h, 64 + d}, 2, Color::Hex(0x5c6067));
    }
}

void DecoPainter::Tumbleweed(PixelCanvas& c) {
    Color twig = Color::Hex(0xa07a4a);
    Vec2 o{64, 64};
    c.Circle(o, 30, Color::Hex(0xb8935e, 0.45f), Outline{Color::Hex(0x6e5030, 0.6f), 2});
    ArtRandom rng(45);
    for (int i = 0; i < 30; ++i) {
        Vec2 q = o + Vec2{rng.Signed() * 12, rng.Signed() * 12};
        // Arcs start at any angle and span 1.5 to 3 radians, less than half a turn, so they tangle
        // instead of forming closed rings.
        float r = rng.Range(10, 18), a0 = rng.Range(0, 2 * kPi);
        c.Arc(q, r, a0, a0 + rng.Range(1.5f, 3), 2.2f, i % 3 ? twig : Shade(twig, 0.65f));
    }
}

void DecoPainter::OilStain(PixelCanvas& c) {
    auto blob = Blob({62, 66}, 30, 0.18f, 91);
    c.Polygon(blob, Paint::Radial({56, 60}, 36, Color::Hex(0x15161a, 0.8f), Color::Hex(0x23252b, 0.6f)), {}, 3);
    c.Circle({92, 42}, 6, Color::Hex(0x17181c, 0.7f));
    // With y downwards, angles 3.6 to 5.2 lie on the upper left, so both coloured arcs shimmer on
    // the same side.
    c.Arc({58, 62}, 14, 3.6f, 5.2f, 2.2f, Color::Hex(0x6a52a8, 0.45f));
    c.Arc({58, 62}, 17, 3.7f, 5.0f, 1.8f, Color::Hex(0x3f9a8a, 0.4f));
}

void DecoPainter::SaltPile(PixelCanvas& c) {
    Vec2 o{64, 66};
    auto blob = Blob(o, 24, 0.1f, 52);
    c.Polygon(blob, Paint::Radial(o - Vec2{8, 8}, 34, Color::Hex(0xf6f6f4), Color::Hex(0xb9bec6)), Edge(Color::Hex(0xc9ced4), 1.6f), 2);
    ArtRandom rng(53);
    for (int i = 0; i < 40; ++i) {
        // The grains fill a rectangle wider than the pile's rounded outline, so those near its
        // corners land beside the heap as spilled salt.
        Vec2 q = o + Vec2{rng.Signed() * 24, rng.Signed() * 18};
        c.Circle(q, rng.Range(0.8f, 1.6f), rng.Unit() < 0.5f ? Color::Hex(0x9ca3ad) : Color::Hex(0xffffff));
    }
}

void DecoPainter::Puddle(PixelCanvas& c) {
    auto blob = Blob({64, 64}, 36, 0.14f, 64);
    // The fill is just over half opaque, so the road stays visible through the water.
    c.Polygon(blob, Paint::Linear({30, 30}, Color::Hex(0x8fb2cf, 0.55f), {100, 100}, Color::Hex(0x4f6d88, 0.55f)),
              Outline{Color::Hex(0x33485c, 0.5f), 1.5f}, 3);
    c.Line({44, 50}, {70, 44}, 3, Color::Hex(0xffffff, 0.45f));
    c.Line({76, 80}, {86, 78}, 2, Color::Hex(0xffffff, 0.35f));
}

ImagePtr DecoPainter::Deco(int chapter, int n, int size) {
    PixelCanvas c(kTileSide, kTileSide);
    using Draw = void (*)(PixelCanvas&);
    static const Draw table[3][4] = {{Tree, Hedge, Bench, FlowerBed},
                                     {Cactus, Boulders, Bones, DryBush},
                                     {Pine, Snowman, IcePatch, FrozenBush}};
    // Adding the count after % brings negatives into range: chapter -1 becomes 2, and n = 5
    // becomes 1. The constants must match the table's dimensions.
    int ch = ((chapter % 3) + 3) % 3, k = ((n % 4) + 4) % 4;
    table[ch][k](c);
    // Marks the ice patch by its place in the table, so reordering the rows or columns means
    // updating this test.
    bool flat = ch == 2 && k == 2;
    if (!flat) c.DropShadow({4, 4}, 5, 0.25f);
    if (size == kTileSide) return c.Release(kTileSide);
    // The painters use fixed coordinates, so other sizes are scaled from the finished full-size
    // picture, shadow included.
    return PixelCanvas::Resized(c.Pixels(), size);
}

ImagePtr DecoPainter::RoadProp(int chapter, int n) {
    PixelCanvas c(kTileSide, kTileSide);
    using Draw = void (*)(PixelCanvas&);
    static const Draw table[3][2] = {{Cone, Manhole}, {Tumbleweed, OilStain}, {SaltPile, Puddle}};
    int ch = ((chapter % 3) + 3) % 3, k = ((n % 2) + 2) % 2;
    table[ch][k](c);
    // Column 0 holds the things that stand on the road and column 1 the flat marks, which get no
    // shadow; a new prop must go in the matching column.
    bool standsUp = k == 0;
    if (standsUp) c.DropShadow({3, 3}, 3, 0.25f);
    return c.Release(kTileSide);
}

}  // namespace mr
