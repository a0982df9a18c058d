/*
 * Adds the model-specific shapes to a sketch that CarPainter::Paint has already filled with the
 * common body and trim. Draw picks one method from the model's feature, and that method works only
 * through the sketch it is given. Fractions of the half width and length become pixels through s.X
 * and s.Y, with y growing from nose to tail; numbers added afterwards are plain pixels and do not
 * scale with the car. Parts put on s.body are multiplied by the car's colour, while those on
 * s.trim keep their own. Within a layer, later calls cover earlier ones, so the order inside a
 * method matters.
 */
#include "art/CarFeatures.h"

namespace mr {

namespace {

const Color kChrome = Color::Hex(0xc9ced6);
const Color kChromeDark = Color::Hex(0x6b7079);
const Color kRubber = Color::Hex(0x25262a);
const Color kSeat = Color::Hex(0x3a3230);

// A lit chrome fill over a box.
Paint Chrome(Box b) { return Paint::Linear({b.x0, b.y0}, Color::Hex(0xf2f4f7), {b.x1, b.y1}, kChromeDark); }

}  // namespace

void CarFeatures::Draw(CarSketch& s) {
    // There is no default case, so a new CarFeature value without a line here would draw nothing
    // extra, just as Plain does.
    switch (s.Model().feature) {
        case CarFeature::Estate: Estate(s); break;
        case CarFeature::PickupBed: PickupBed(s); break;
        case CarFeature::Van: Van(s); break;
        case CarFeature::Sports: Sports(s); break;
        case CarFeature::Muscle: Muscle(s); break;
        case CarFeature::Roadster: Roadster(s); break;
        case CarFeature::Jeep: Jeep(s); break;
        case CarFeature::CityTaxi: CityTaxi(s); break;
        case CarFeature::Minibus: Minibus(s); break;
        case CarFeature::Rally: Rally(s); break;
        case CarFeature::HotRod: HotRod(s); break;
        case CarFeature::Limo: Limo(s); break;
        case CarFeature::Buggy: Buggy(s); break;
        case CarFeature::Electric: Electric(s); break;
        case CarFeature::Beetle: Beetle(s); break;
        case CarFeature::TruckCab: TruckCab(s); break;
        case CarFeature::Concept: Concept(s); break;
        case CarFeature::Coupe: Coupe(s); break;
        case CarFeature::Hatch: Hatch(s); break;
        case CarFeature::Plain: break;
    }
}

void CarFeatures::Estate(CarSketch& s) {
    const CarModel& m = s.Model();
    for (float side : {-1.f, 1.f}) {
        float x = s.X(side * (m.roofHalf - 0.1f));
        s.trim.Line({x, s.Y(m.roofFront) + 3}, {x, s.Y(m.roofRear) - 3}, 2, kChromeDark);
    }
    // Two cross bars join the side rails at 55% and 70% of the length. They are fixed fractions
    // and do not follow roofFront or roofRear, so a model with a very different roof needs them
    // checked.
    for (float f : {0.55f, 0.7f}) s.trim.Line({s.X(-m.roofHalf + 0.1f), s.Y(f)}, {s.X(m.roofHalf - 0.1f), s.Y(f)}, 1.4f, kChromeDark);
}

void CarFeatures::PickupBed(CarSketch& s) {
    // The bed has one width for its whole length, taken from the body at 75% of the length less 4
    // pixels a side, so it does not follow a tapering tail.
    float y0 = s.Y(0.56f), y1 = s.Y(1) - 5, hw = s.HalfWidthAt(s.Y(0.75f)) - 4;
    Box bed{s.X(0) - hw, y0, s.X(0) + hw, y1};
    s.body.RoundRect(bed, 2.5f, Paint::Linear({bed.x0, y0}, Grey(0.68f), {bed.x1, y1}, Grey(0.8f)), Outline{Grey(0.4f), 1.2f});
    // Floor ribs start 5 pixels from the left wall and repeat every 5.5. With hw = 20 they fall at
    // -15, -9.5, -4, 1.5, 7 and 12.5; the next, 18, fails the x < 17 test.
    for (float x = -hw + 5; x < hw - 3; x += 5.5f) s.body.Line({s.X(0) + x, y0 + 3}, {s.X(0) + x, y1 - 3}, 1.3f, Grey(0.6f));
    s.trim.RoundRect(Box::Around({s.X(0) - hw * 0.35f, y0 + (y1 - y0) * 0.55f}, {7, 6}), 1.5f, Color::Hex(0x8a6a44),
                     Outline{Color::Hex(0x4e3a22), 1});
}

void CarFeatures::Van(CarSketch& s) {
    const CarModel& m = s.Model();
    // This is the right end of a rib in pixels; the left end is mirrored from it around s.X(0).
    float x = s.X(m.roofHalf - 0.12f);
    // The ribs keep clear of both roof edges. With roofFront 0.42 and roofRear 0.7 they land at
    // 0.54 and 0.64, and a roof shorter than 0.17 of the length gets none.
    for (float f = m.roofFront + 0.12f; f < m.roofRear - 0.05f; f += 0.1f)
        s.body.Line({s.X(0) - (x - s.X(0)), s.Y(f)}, {x, s.Y(f)}, 1.2f, Grey(0.7f));
    s.body.Line({s.X(0), s.Y(0.88f)}, {s.X(0), s.Y(1) - 2}, 1, Grey(0.55f));
    s.trim.RoundRect(Box::Around({s.X(0), s.Y(0.5f)}, {6, 9}), 2, Color::Hex(0x5a5e66, 0.9f), Outline{Color::Hex(0x2a2c30), 1});
}

void CarFeatures::Sports(CarSketch& s) {
    const CarModel& m = s.Model();
    // Slats fill the space behind the rear window. With glassRear 0.8 there are two, at 0.84 and
    // 0.885; from a glassRear of about 0.86 there is no room and the loop draws nothing. The width
    // is measured again for each slat, so they narrow with the body.
    for (float f = m.glassRear + 0.04f; f < 0.9f; f += 0.045f) {
        float y = s.Y(f), hw = s.HalfWidthAt(y) * 0.45f;
        s.trim.Line({s.X(0) - hw, y}, {s.X(0) + hw, y}, 1.5f, kRubber);
    }
    for (float side : {-1.f, 1.f}) {
        // The outer points sit 3 pixels inside the body's side. Multiplying by side makes the
        // middle point lean towards the centre line on both sides.
        float y = s.Y(0.6f), x = s.X(0) + side * (s.HalfWidthAt(y) - 3);
        s.trim.Polygon({{x, y - 6}, {x - side * 3, y + 5}, {x, y + 6}}, kRubber);
    }
    s.trim.RoundRect(Box::Around({s.X(0), s.Y(0) + 1}, {s.HalfWidthAt(s.Y(0) + 2) - 2, 1.2f}), 1, kRubber);
}

void CarFeatures::Muscle(CarSketch& s) {
    const CarModel& m = s.Model();
    // The scoop goes on the body layer to take the car's colour, while its dark mouth goes on trim
    // to stay dark under any tint.
    Box scoop = Box::Around({s.X(0), s.Y(0.24f)}, {7, 8});
    s.body.RoundRect(scoop, 3, Paint::Lit({scoop.x0, scoop.y0}, {scoop.x1, scoop.y1}, Grey(0.92f)), Outline{Grey(0.45f), 1.1f});
    s.trim.RoundRect(Box::Around({s.X(0), scoop.y0 + 3}, {4.5f, 1.6f}), 1, kRubber);
    for (float side : {-1.f, 1.f}) {
        // At 9.5 pixels from the centre and 3.5 wide, a stripe's inner edge is at 7.75, just
        // outside the scoop's half width of 7. Widening either one makes them overlap. Each stripe
        // is split in two so that it leaves out the glass and roof.
        float x = s.X(0) + side * 9.5f;
        s.trim.Line({x, s.Y(0) + 3}, {x, s.Y(m.glassFront) + 1}, 3.5f, Grey(0.97f, 0.92f));
        s.trim.Line({x, s.Y(m.glassRear) + 1}, {x, s.Y(1) - 3}, 3.5f, Grey(0.97f, 0.92f));
    }
}

// Shared by Roadster and Buggy. The two limits are fractions of the length, and the tub's width
// comes from the body halfway between them. The tub must be drawn first, since the seats and the
// ring lie on top of it.
void CarFeatures::Cockpit(CarSketch& s, float from, float to) {
    float y0 = s.Y(from), y1 = s.Y(to), hw = s.HalfWidthAt((y0 + y1) * 0.5f) - 5;
    Box tub{s.X(0) - hw, y0, s.X(0) + hw, y1};
    s.trim.RoundRect(tub, 5, Color::Hex(0x2a2624), Outline{Color::Hex(0x141210), 1});
    float sw = hw * 0.42f;
    for (float side : {-1.f, 1.f}) {
        // Seat sizes are shares of the tub's half width. With hw = 20 a seat is centred 9.6 pixels
        // out with a half width of 8.4, so it covers 1.2 to 18 and leaves a gap in the middle and
        // at the wall.
        Box seat = Box::Around({s.X(0) + side * hw * 0.48f, (y0 + y1) * 0.5f + 2}, {sw, (y1 - y0) * 0.34f});
        s.trim.RoundRect(seat, 3.5f, Paint::Lit({seat.x0, seat.y0}, {seat.x1, seat.y1}, kSeat, 0.3f), Outline{Color::Hex(0x1c1816), 1});
    }
    // Dividing by HalfWidth turns the pixel offset back into the fraction s.X expects, which puts
    // the ring in line with the left seat. The clear fill leaves only its outline visible.
    s.trim.Circle({s.X(-hw * 0.48f / s.HalfWidth()), y0 + 4}, 3.2f, Color::Clear(), Outline{Color::Hex(0x111111), 1.4f});
}

void CarFeatures::Roadster(CarSketch& s) {
    const CarModel& m = s.Model();
    // CarPainter::Paint skips Windows for open cars, so this method supplies the windshield
    // itself: a strip 4 pixels deep that is 2 pixels narrower on each side at its rear edge.
    float y = s.Y(m.glassFront), hw = s.HalfWidthAt(y) - 4;
    std::vector<Vec2> shield{{s.X(0) - hw, y}, {s.X(0) + hw, y}, {s.X(0) + hw - 2, y + 4}, {s.X(0) - hw + 2, y + 4}};
    s.Glass({s.X(0) - hw, y, s.X(0) + hw, y + 4}, [&](Vec2 p) { return sdf::Polygon(p, shield); });
    Cockpit(s, 0.45f, 0.68f);
    for (float side : {-1.f, 1.f}) {
        Box hoop = Box::Around({s.X(side * 0.34f), s.Y(0.71f)}, {5.5f, 1.6f});
        s.trim.RoundRect(hoop, 1.6f, Chrome(hoop), Outline{kChromeDark, 0.8f});
    }
}

void CarFeatures::Jeep(CarSketch& s) {
    const CarModel& m = s.Model();
    for (float a : {m.axleFront, m.axleRear}) {
        for (float side : {-1.f, 1.f}) {
            // The flare is 3 pixels longer than an unscaled tyre at each end: a 17 pixel tyre gets
            // a half length of 11.5. It ignores rearWheelScale, so larger rear tyres reduce that
            // margin.
            Box flare = Box::Around({s.X(side * 0.93f), s.Y(a)}, {4.5f, m.wheelLength * 0.5f + 3});
            s.trim.RoundRect(flare, 3, Paint::Lit({flare.x0, flare.y0}, {flare.x1, flare.y1}, kRubber, 0.25f));
        }
    }
    // With the default roof the ribs fall at 0.52 and 0.64 of the length.
    for (float f = m.roofFront + 0.1f; f < m.roofRear - 0.04f; f += 0.12f)
        s.body.Line({s.X(-m.roofHalf + 0.06f), s.Y(f)}, {s.X(m.roofHalf - 0.06f), s.Y(f)}, 1.3f, Grey(0.7f));
    // The centre lies 1 pixel behind the tail, so the wheel reaches 4.8 pixels past the body.
    Box spare = Box::Around({s.X(0), s.Y(1) + 1}, {11, 3.8f});
    s.trim.RoundRect(spare, 3, Paint::Lit({spare.x0, spare.y0}, {spare.x1, spare.y1}, kRubber, 0.3f), Outline{Color::Hex(0x0e0e10), 1});
    // Here s.X(-1) and s.X(1) are the body's sides, so the chrome gradient runs mainly across the
    // car.
    s.trim.RoundRect(Box::Around({s.X(0), s.Y(0) - 1}, {s.HalfWidth() - 6, 2.2f}), 1.5f, Chrome({s.X(-1), s.Y(0) - 3, s.X(1), s.Y(0)}));
}

void CarFeatures::CityTaxi(CarSketch& s) {
    Box sign = Box::Around({s.X(0), s.Y(0.56f)}, {9, 4});
    s.trim.RoundRect(sign, 2, Paint::Lit({sign.x0, sign.y0}, {sign.x1, sign.y1}, Color::Hex(0xfbf6e6), 0.1f), Outline{Color::Hex(0x5a5040), 1});
    s.trim.RoundRect(Box::Around(sign.Centre(), {6, 1.2f}), 1, Color::Hex(0x2d2a26));
    for (float side : {-1.f, 1.f}) {
        // Each square is 3.5 pixels tall and the step is 3.5, so the eight touch and form a band
        // 28 pixels long. Change the half height 1.75 and the step together. The side is measured
        // for each square, which lets the band follow a curved body.
        for (int i = 0; i < 8; ++i) {
            float y = s.Y(0.36f) + i * 3.5f, x = s.X(0) + side * (s.HalfWidthAt(y) - 2);
            Color c = i % 2 ? Color::Hex(0xf5f5f5) : Color::Hex(0x222222);
            s.trim.RoundRect(Box::Around({x, y}, {1.2f, 1.75f}), 0.3f, c);
        }
    }
}

void CarFeatures::Minibus(CarSketch& s) {
    for (float f : {0.34f, 0.66f}) {
        // Drawn on the body layer, the hatches take the car's colour and differ from the panel
        // around them only by shade.
        Box hatch = Box::Around({s.X(0), s.Y(f)}, {8, 7});
        s.body.RoundRect(hatch, 2.5f, Paint::Lit({hatch.x0, hatch.y0}, {hatch.x1, hatch.y1}, Grey(0.8f), 0.12f), Outline{Grey(0.5f), 1});
    }
    for (float side : {-1.f, 1.f}) s.body.Line({s.X(side * 0.5f), s.Y(0.2f)}, {s.X(side * 0.5f), s.Y(0.92f)}, 1, Grey(0.68f));
}

void CarFeatures::Rally(CarSketch& s) {
    const CarModel& m = s.Model();
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres the four lamps: they sit at -11.25, -3.75, 3.75 and 11.25
        // pixels. With a radius of 3, neighbours are 1.5 pixels apart before the outline.
        Vec2 c{s.X(0) + (i - 1.5f) * 7.5f, s.Y(0.05f)};
        s.trim.Circle(c, 3, Paint::Radial(c - Vec2{0.8f, 0.8f}, 3, Color::Hex(0xffffff), Color::Hex(0xf1df94)), Outline{Color::Hex(0x2a2a2a), 1.1f});
    }
    s.trim.RoundRect(Box::Around({s.X(0), s.Y(m.roofFront) + 5}, {5, 3}), 1.5f, kRubber);
    Vec2 c{s.X(0), s.Y((m.roofFront + m.roofRear) * 0.5f) + 2};
    s.trim.Circle(c, 7, Color::Hex(0xf7f7f7), Outline{Color::Hex(0x333333), 1.1f});
    // This short flag and the upright below share the point (0.5, -4.6), and together they form a
    // figure 1 on the disc.
    s.trim.Line(c + Vec2{-2, -4}, c + Vec2{0.5f, -4.6f}, 1.6f, Color::Hex(0x222222));
    s.trim.Line(c + Vec2{0.5f, -4.6f}, c + Vec2{0.5f, 4.5f}, 1.8f, Color::Hex(0x222222));
    // These flaps sit behind the rear tyres, their centres 3 pixels past the end of an unscaled
    // tyre.
    for (float side : {-1.f, 1.f})
        s.trim.RoundRect(Box::Around({s.X(side * 0.98f), s.Y(m.axleRear) + m.wheelLength * 0.5f + 3}, {4, 1.2f}), 0.5f, Color::Hex(0x1c1c1c));
}

void CarFeatures::HotRod(CarSketch& s) {
    Box block = Box::Around({s.X(0), s.Y(0.2f)}, {8, 11});
    s.trim.RoundRect(block, 3, Chrome(block), Outline{Color::Hex(0x4a4e55), 1});
    // Ribs every 3 pixels keep inside the block: it is 22 pixels tall, so they fall at offsets 3
    // to 18, six in all. The scoop shares the block's centre and must follow them to cover their
    // middle.
    for (float y = block.y0 + 3; y < block.y1 - 2; y += 3) s.trim.Line({block.x0 + 2, y}, {block.x1 - 2, y}, 1, kChromeDark);
    Box scoop = Box::Around({s.X(0), s.Y(0.2f)}, {4, 5});
    s.trim.RoundRect(scoop, 2, Color::Hex(0x1b1b1d), Outline{kChrome, 1});
    for (float side : {-1.f, 1.f}) {
        float x = s.X(0) + side * 10.5f;
        // Each pipe starts 2.5 pixels outside the block and moves 2 pixels further out towards the
        // rear. Its gradient box is tall and narrow, so the shine runs mostly along the pipe.
        s.trim.Line({x, s.Y(0.14f)}, {x + side * 2, s.Y(0.48f)}, 2.4f, Chrome({x - 2, s.Y(0.1f), x + 2, s.Y(0.5f)}));
    }
}

void CarFeatures::Limo(CarSketch& s) {
    const CarModel& m = s.Model();
    for (float side : {-1.f, 1.f}) {
        float x = s.X(side * 0.94f);
        s.trim.Line({x, s.Y(m.glassFront)}, {x, s.Y(m.glassRear)}, 1.1f, kChrome);
    }
    s.trim.Circle({s.X(0), s.Y(0.035f)}, 2, kChrome, Outline{kChromeDark, 0.8f});
}

void CarFeatures::Buggy(CarSketch& s) {
    // The screen stands at a fixed 0.3 of the length, whatever glassFront says, to match the front
    // of the cage below.
    float sy = s.Y(0.3f), sw = s.HalfWidthAt(sy) - 3;
    std::vector<Vec2> screen{{s.X(0) - sw, sy}, {s.X(0) + sw, sy}, {s.X(0) + sw - 1.5f, sy + 3.5f}, {s.X(0) - sw + 1.5f, sy + 3.5f}};
    s.Glass({s.X(0) - sw, sy, s.X(0) + sw, sy + 3.5f}, [&](Vec2 p) { return sdf::Polygon(p, screen); });
    Cockpit(s, 0.36f, 0.66f);
    Box engine = Box::Around({s.X(0), s.Y(0.82f)}, {9, 7});
    s.trim.RoundRect(engine, 2.5f, Chrome(engine), Outline{Color::Hex(0x3b3e44), 1});
    for (float x = engine.x0 + 3; x < engine.x1 - 2; x += 3) s.trim.Line({x, engine.y0 + 2}, {x, engine.y1 - 2}, 1, kChromeDark);
    // The cage runs from 0.3 to 0.7 and so encloses the cockpit at 0.36 to 0.66. It comes after
    // the tub and seats so that the tubes pass over them.
    float x0 = s.X(-0.8f), x1 = s.X(0.8f), y0 = s.Y(0.3f), y1 = s.Y(0.7f);
    Color tube = Color::Hex(0xe1e4e9);
    s.trim.Polyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, 2.4f, tube, true);
    s.trim.Line({s.X(0), y0}, {s.X(0), y1}, 2, tube);
    s.trim.Line({x0 + 2, s.Y(0.06f)}, {x1 - 2, s.Y(0.06f)}, 2.4f, tube);
}

void CarFeatures::Electric(CarSketch& s) {
    const CarModel& m = s.Model();
    // Paint draws the ordinary roof for this model but no ordinary windows. The inset of 0.08 half
    // widths at the sides and 2 pixels at the ends leaves that roof showing as a rim around the
    // glass.
    Box glass{s.X(-m.roofHalf + 0.08f), s.Y(m.roofFront) + 2, s.X(m.roofHalf - 0.08f), s.Y(m.roofRear) - 2};
    Vec2 c = glass.Centre(), h = glass.Half();
    s.Glass(glass, [=](Vec2 p) { return sdf::RoundRect(p, c, h, 6); });
    float fy = s.Y(0) + 3, fw = s.HalfWidthAt(fy + 1) - 5;
    s.trim.Line({s.X(0) - fw, fy}, {s.X(0) + fw, fy}, 1.6f, Color::Hex(0xd8f6ff));
    float ry = s.Y(1) - 3, rw = s.HalfWidthAt(ry - 1) - 5;
    s.trim.Line({s.X(0) - rw, ry}, {s.X(0) + rw, ry}, 1.6f, Color::Hex(0xe8453c));
}

void CarFeatures::Beetle(CarSketch& s) {
    for (float side : {-1.f, 1.f}) {
        Vec2 c{s.X(side * 0.66f), s.Y(0.12f)};
        s.trim.Circle(c, 4, Paint::Radial(c - Vec2{1, 1}, 4, Color::Hex(0xffffff), Color::Hex(0xf3e6b0)), Outline{kChromeDark, 1.1f});
    }
    // The louvres are spaced in pixels, so the group is 7.8 pixels deep on a car of any length; a
    // short tail leaves less room behind it.
    for (int i = 0; i < 4; ++i) {
        float y = s.Y(0.83f) + i * 2.6f;
        s.trim.Line({s.X(-0.22f), y}, {s.X(0.22f), y}, 1.1f, Color::Hex(0x3a3c41));
    }
    s.body.Line({s.X(0), s.Y(0.06f)}, {s.X(0), s.Y(0.3f)}, 1.2f, Grey(0.7f));
}

void CarFeatures::TruckCab(CarSketch& s) {
    // The deck uses the full half width instead of HalfWidthAt, so it stays rectangular even where
    // the body narrows. On the trim layer its wood colour is not tinted.
    float y0 = s.Y(0.38f), y1 = s.Y(1) - 2, hw = s.HalfWidth() - 2.5f;
    Box deck{s.X(0) - hw, y0, s.X(0) + hw, y1};
    s.trim.RoundRect(deck, 2, Paint::Lit({deck.x0, deck.y0}, {deck.x1, deck.y1}, Color::Hex(0xa47b4f), 0.15f), Outline{Color::Hex(0x4d3520), 1.2f});
    for (float x = deck.x0 + 6; x < deck.x1 - 2; x += 6.5f) s.trim.Line({x, y0 + 1.5f}, {x, y1 - 1.5f}, 1, Color::Hex(0x7a5733));
    // Steps of 0.25 are exact in binary, so f reaches 1 and the 1.01 limit lets it in: five stakes
    // a side, the first and last 2 pixels inside the deck's ends.
    for (float side : {-1.f, 1.f})
        for (float f = 0; f < 1.01f; f += 0.25f)
            s.trim.RoundRect(Box::Around({s.X(0) + side * (hw - 1.5f), y0 + 2 + f * (y1 - y0 - 4)}, {1.8f, 1.8f}), 0.6f, Color::Hex(0x2e2f33));
    // The load leaves 7 pixels of deck free on each side, but its length is fixed at 28 pixels. It
    // has to follow the planks, which it partly covers.
    Box load = Box::Around({s.X(0), s.Y(0.66f)}, {hw - 7, 14});
    s.trim.RoundRect(load, 4, Paint::Lit({load.x0, load.y0}, {load.x1, load.y1}, Color::Hex(0x5f7a4e), 0.15f), Outline{Color::Hex(0x2f3d27), 1.2f});
    s.trim.Line({load.x0 + 2, load.Centre().y}, {load.x1 - 2, load.Centre().y}, 1.2f, Color::Hex(0x3b4d31));
    for (float side : {-1.f, 1.f}) s.trim.Circle({s.X(side * 0.76f), s.Y(0.355f)}, 2.6f, Chrome({0, s.Y(0.33f), 1, s.Y(0.38f)}), Outline{kChromeDark, 0.8f});
}

void CarFeatures::Concept(CarSketch& s) {
    const CarModel& m = s.Model();
    Vec2 c{s.X(0), s.Y((m.roofFront + m.roofRear) * 0.5f) - 2};
    Vec2 r{s.HalfWidth() * m.roofHalf, s.Y(m.glassRear) - s.Y(m.glassFront)};
    // The line above stores the full glass length, and an ellipse needs half of it: 0.3 to 0.8 of
    // a 90 pixel car is 45, giving a radius of 22.5. This must happen before the lambda below
    // copies r.
    r.y *= 0.5f;
    s.Glass(Box::Around(c, r), [=](Vec2 p) { return sdf::Ellipse(p, c, r); });
    float fy = s.Y(0) + 5, fw = s.HalfWidthAt(fy) - 4;
    // The middle point is 3.5 pixels nearer the nose than the ends, which bends the strip into a
    // shallow arrow.
    s.trim.Polyline({{s.X(0) - fw, fy + 2}, {s.X(0), fy - 1.5f}, {s.X(0) + fw, fy + 2}}, 1.6f, Color::Hex(0x9ff2ff));
    for (float side : {-1.f, 1.f}) s.body.Line({s.X(side * 0.55f), s.Y(0.78f)}, {s.X(side * 0.75f), s.Y(0.96f)}, 1.4f, Grey(0.6f));
}

void CarFeatures::Coupe(CarSketch& s) {
    for (float side : {-1.f, 1.f})
        for (int i = 0; i < 3; ++i) {
            // The first vent is placed by fraction and the others follow 3 pixels apart, so the
            // spacing is the same on long and short bonnets.
            float y = s.Y(0.16f) + i * 3;
            s.trim.Line({s.X(side * 0.28f), y}, {s.X(side * 0.5f), y}, 1.2f, kRubber);
        }
    s.body.Line({s.X(0), s.Y(0.08f)}, {s.X(0), s.Y(0.34f)}, 1, Grey(0.68f));
}

void CarFeatures::Hatch(CarSketch& s) {
    const CarModel& m = s.Model();
    float y = s.Y(m.glassRear) - 2;
    s.trim.Line({s.X(0), y}, {s.X(-0.4f), y - 3}, 1.2f, kRubber);
}

}  // namespace mr
