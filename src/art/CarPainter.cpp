/*
 * Builds the layers of a car from its CarModel by running fixed steps over one CarSketch, which
 * holds the canvases they share. The body comes first because the tyres are cut against its
 * pixels, and CarFeatures adds the model's own parts after the common trim and glass. Shadows are
 * made once the shapes are finished, and the canvases are then released as images. Shapes are
 * given as distance functions, negative inside, so adding a number shrinks a shape and std::max of
 * two keeps their overlap.
 */
#include "art/CarPainter.h"

#include "art/CarFeatures.h"

namespace mr {

namespace {

const Color kBodyLine = Grey(0.36f);
const Color kDarkTrim = Color::Hex(0x2b2d31);

}  // namespace

// Besides the roof and windows in Paint, this also switches off the rear seam in PanelLines and
// the mirrors in Trim.
bool CarPainter::OpenTop(const CarModel& m) {
    return m.feature == CarFeature::Roadster || m.feature == CarFeature::Buggy;
}

CarLayers CarPainter::Paint(const CarModel& model) {
    CarSketch s(model);
    Body(s);
    // The concept car is left out here and at Windows because its canopy in CarFeatures takes the
    // place of both. The electric car keeps its roof and loses only the standard windows.
    if (!OpenTop(model) && model.feature != CarFeature::Concept) Roof(s);
    PanelLines(s);
    Tyres(s);
    Trim(s);
    if (!OpenTop(model) && model.feature != CarFeature::Electric && model.feature != CarFeature::Concept) Windows(s);
    CarFeatures::Draw(s);
    Spoiler(s);
    // The shadow needs the joint outline of body and trim, so both are merged on a separate
    // canvas. This has to follow Tyres: a shadow already on the body layer would count as body
    // there and cut away tyre pixels.
    PixelCanvas caster(CarSketch::kSize, CarSketch::kSize);
    caster.Draw(s.body.Pixels(), 0, 0);
    caster.Draw(s.trim.Pixels(), 0, 0);
    s.body.ShadowUnder(caster.Pixels(), {3, 3}, 2, 0.25f);
    s.spoiler.DropShadow({1.5f, 1.5f}, 2, 0.3f);
    // The order must match the fields of CarLayers. They all have the same type, so a swap would
    // still compile.
    return {s.body.Release(kPixelsPerUnit), s.trim.Release(kPixelsPerUnit), s.windows.Release(kPixelsPerUnit), s.windowsDark.Release(kPixelsPerUnit),
            s.spoiler.Release(kPixelsPerUnit)};
}

void CarPainter::Body(CarSketch& s) {
    Box b = Box::Around({s.X(0), s.Y(0.5f)}, {s.HalfWidth(), s.Model().length * 0.5f});
    s.body.Shape(b, [&](Vec2 p) { return s.Body(p); }, [&](Vec2 p) { return s.BodyShade(p); },
                 Outline{kBodyLine, 1.5f});
}

void CarPainter::Roof(CarSketch& s) {
    const CarModel& m = s.Model();
    Box r{s.X(-m.roofHalf), s.Y(m.roofFront), s.X(m.roofHalf), s.Y(m.roofRear)};
    // The corner radius is 7 pixels unless the roof is narrower than about 23, where 30% of its
    // width keeps the corners in proportion.
    float radius = std::min(7.f, r.W() * 0.3f);
    Vec2 c = r.Centre(), h = r.Half();
    auto roof = [=](Vec2 p) { return sdf::RoundRect(p, c, h, radius); };
    s.body.Shape(r, roof, Paint::Lit({r.x0, r.y0}, {r.x1, r.y1}, Grey(0.9f), 0.08f), Outline{Grey(0.55f), 1.1f});
    // The light band is the overlap of the roof shrunk by 1.2 pixels and the strip within 4 pixels
    // of its front edge, so it stays off the outline. The next line does the same along the left
    // edge.
    s.body.Shape(r, [&](Vec2 p) { return std::max(roof(p) + 1.2f, p.y - (r.y0 + 4)); }, Grey(1, 0.75f));
    s.body.Shape(r, [&](Vec2 p) { return std::max(roof(p) + 1.2f, p.x - (r.x0 + 3.5f)); }, Grey(1, 0.45f));
}

void CarPainter::PanelLines(CarSketch& s) {
    const CarModel& m = s.Model();
    Color line = Grey(0.62f, 0.8f);
    float hoodEnd = s.Y(m.glassFront) - 2;
    // Creases need more than 14 pixels of hood. A 90 pixel car with glassFront 0.3 has 27 - 2 = 25
    // and gets them.
    if (hoodEnd - s.Y(0) > 14) {
        s.body.Line({s.X(-0.42f), s.Y(0.06f)}, {s.X(-0.5f), hoodEnd}, 1, line);
        s.body.Line({s.X(0.42f), s.Y(0.06f)}, {s.X(0.5f), hoodEnd}, 1, line);
    }
    if (m.glassRear < 0.9f && !OpenTop(m)) {
        float y = s.Y(m.glassRear) + 2.5f, hw = s.HalfWidthAt(y) - 4;
        s.body.Line({s.X(0) - hw, y}, {s.X(0) + hw, y}, 1, line);
    }
}

void CarPainter::Windows(CarSketch& s) {
    const CarModel& m = s.Model();
    float hw = s.HalfWidth(), rh = m.roofHalf * hw;
    // The windshield flares past the roof by 0.14 of the half width but stays 3 pixels inside the
    // body. With a half width of 27 and roofHalf 0.72 that is 19.44 + 3.78 = 23.22.
    float fy = s.Y(m.glassFront) + 1, ry = s.Y(m.roofFront), front = std::min(rh + 0.14f * hw, s.HalfWidthAt(fy) - 3);
    std::vector<Vec2> shield{{s.X(0) - front, fy}, {s.X(0) + front, fy}, {s.X(0) + rh - 1.5f, ry}, {s.X(0) - rh + 1.5f, ry}};
    s.Glass({s.X(0) - front, fy, s.X(0) + front, ry}, [&](Vec2 p) { return sdf::Polygon(p, shield) + 0.5f; });
    float by = s.Y(m.roofRear), ey = s.Y(m.glassRear) - 1;
    // A rear window of 3 pixels or less is left out.
    if (ey - by > 3) {
        float rear = std::min(rh + 0.08f * hw, s.HalfWidthAt(ey) - 3);
        std::vector<Vec2> back{{s.X(0) - rh + 1.5f, by}, {s.X(0) + rh - 1.5f, by}, {s.X(0) + rear, ey}, {s.X(0) - rear, ey}};
        s.Glass({s.X(0) - rear, by, s.X(0) + rear, ey}, [&](Vec2 p) { return sdf::Polygon(p, back) + 0.5f; });
    }
    int panes = m.feature == CarFeature::Limo ? 3 : m.feature == CarFeature::Minibus ? 5 : 2;
    if (m.feature == CarFeature::Van || m.feature == CarFeature::TruckCab) panes = 1;
    float y0 = s.Y(m.roofFront) + 1.5f, y1 = s.Y(m.roofRear) - 1.5f;
    // The van's single pane covers only the first 10 pixels, leaving the rest of its side closed.
    if (m.feature == CarFeature::Van) y1 = y0 + 10;
    // Side glass fills the gap between roof and body side, up to 3.6 pixels wide. Below 1.5 the
    // method returns, so code for other windows must come before this point.
    float pane = (y1 - y0) / panes, width = std::min(3.6f, s.HalfWidthAt(y0) - rh - 1.2f);
    if (width < 1.5f) return;
    for (int i = 0; i < panes; ++i) {
        for (float side : {-1.f, 1.f}) {
            Vec2 c{s.X(0) + side * (rh + width * 0.5f + 0.3f), y0 + pane * (i + 0.5f)};
            // Taking 1.2 pixels off each half length leaves 2.4 pixels of pillar between panes.
            Vec2 h{width * 0.5f, pane * 0.5f - 1.2f};
            s.Glass(Box::Around(c, h), [=](Vec2 p) { return sdf::RoundRect(p, c, h, 1.2f); });
        }
    }
}

void CarPainter::Tyre(CarSketch& s, Vec2 c, float length, float width) {
    Vec2 h{width * 0.5f, length * 0.5f};
    auto shape = [=](Vec2 p) { return sdf::RoundRect(p, c, h, std::min(3.f, width * 0.4f)); };
    s.tyres.Shape(Box::Around(c, h), shape, Paint::Lit(c - h, c + h, Color::Hex(0x26272b), 0.3f),
                  Outline{Color::Hex(0x0e0e10), 1});
    // Tread lines every 3 pixels: a 17 pixel tyre gets five, at offsets 2.5 to 14.5.
    for (float y = c.y - h.y + 2.5f; y < c.y + h.y - 1.5f; y += 3)
        s.tyres.Line({c.x - h.x + 1.5f, y}, {c.x + h.x - 1.5f, y}, 1, Color::Hex(0x3b3d42));
}

void CarPainter::Tyres(CarSketch& s) {
    const CarModel& m = s.Model();
    float hw = s.HalfWidth(), ww = m.wheelWidth, wl = m.wheelLength;
    // Subtracting half the tyre width makes wheelOut the distance its outer edge stands out. With
    // a half width of 27, wheelOut 2 and width 8, the centre is at 25 and the edge at 29.
    // frontTrack moves only the front pair.
    float fx = m.frontTrack * hw + m.wheelOut - ww * 0.5f;
    float rw = ww * m.rearWheelScale, rl = wl * m.rearWheelScale, rx = hw + m.wheelOut - rw * 0.5f;
    std::vector<float> rear{m.axleRear};
    if (m.feature == CarFeature::TruckCab) rear = {m.axleRear, m.axleRear + 0.15f};
    for (float side : {-1.f, 1.f}) {
        Tyre(s, {s.X(0) + side * fx, s.Y(m.axleFront)}, wl, ww);
        for (float a : rear) Tyre(s, {s.X(0) + side * rx, s.Y(a)}, rl, rw);
    }
    // Tyres are drawn whole on their own canvas, trimmed to what the body leaves visible, and only
    // then copied to trim.
    s.tyres.Erase(s.body.Pixels());
    s.trim.Draw(s.tyres.Pixels(), 0, 0);
}

void CarPainter::Trim(CarSketch& s) {
    const CarModel& m = s.Model();
    float front = s.Y(0), rear = s.Y(1);
    auto bumper = [&](float y0, float y1, Color c) {
        // The bumper is the body shape, shrunk by 0.8 pixels, cut to a strip between y0 and y1, so
        // its ends follow the body's curve.
        s.trim.Shape({s.X(-1), y0 - 1, s.X(1), y1 + 1}, [&](Vec2 p) { return std::max(s.Body(p) + 0.8f, std::max(y0 - p.y, p.y - y1)); },
                     Paint::Lit({s.X(-1), y0}, {s.X(1), y1}, c, 0.25f));
    };
    bumper(front - 1, front + 3.2f, kDarkTrim);
    bumper(rear - 3.2f, rear + 1, kDarkTrim);
    float hy = front + 6.5f, hx = s.HalfWidthAt(hy) - 6;
    float lr = std::clamp(hx * 0.22f, 3.f, 6.f);
    for (float side : {-1.f, 1.f}) {
        s.trim.Ellipse({s.X(0) + side * hx, hy}, {lr, 2.4f}, Paint::Lit({0, hy - 2}, {0, hy + 2}, Color::Hex(0xfff6cf), 0.1f),
                       Outline{Color::Hex(0x8a7a4a), 0.9f});
        float ty = rear - 5.5f, tx = s.HalfWidthAt(ty) - 6;
        Box tail = Box::Around({s.X(0) + side * tx, ty}, {std::clamp(tx * 0.2f, 3.f, 5.f), 1.8f});
        s.trim.RoundRect(tail, 1.6f, Color::Hex(0xd9342b), Outline{Color::Hex(0x7a1712), 0.9f});
    }
    if (m.feature != CarFeature::Electric && m.feature != CarFeature::Beetle && m.feature != CarFeature::Concept) {
        // The grille ends 5 pixels short of the headlights, but its half width never drops below
        // 4.
        float gw = std::max(4.f, hx - lr - 5);
        s.trim.RoundRect(Box::Around({s.X(0), front + 5.5f}, {gw, 1.6f}), 1.5f, Color::Hex(0x3d4046));
    }
    // Mirrors come last because open cars leave here; anything added below is skipped for them
    // too.
    if (OpenTop(m)) return;
    float my = s.Y(m.glassFront) + 2.5f, mx = s.HalfWidthAt(my);
    for (float side : {-1.f, 1.f})
        s.trim.Ellipse({s.X(0) + side * (mx + 0.8f), my}, {2.8f, 2.2f}, Color::Hex(0x3a3c41), Outline{Color::Hex(0x141416), 0.9f});
}

void CarPainter::Spoiler(CarSketch& s) {
    // The wing is half a pixel wider than the body on each side, measured 7.5 pixels ahead of the
    // tail.
    float y = s.Y(1) - 7.5f, hw = s.HalfWidthAt(y) + 0.5f;
    Box wing{s.X(0) - hw, y - 3, s.X(0) + hw, y + 3};
    s.spoiler.RoundRect(wing, 2.5f, Paint::Lit({wing.x0, wing.y0}, {wing.x1, wing.y1}, Color::Hex(0x2f3136), 0.35f),
                        Outline{Color::Hex(0x101113), 1.1f});
    s.spoiler.Line({wing.x0 + 3, wing.y0 + 1.6f}, {wing.x1 - 3, wing.y0 + 1.6f}, 1, Grey(0.55f, 0.8f));
    for (float side : {-1.f, 1.f}) {
        float x = side < 0 ? wing.x0 + 1.5f : wing.x1 - 1.5f;
        // The end plates are 8 pixels long against the wing's 6, so they show 1 pixel in front and
        // behind.
        s.spoiler.RoundRect(Box::Around({x, y}, {1.6f, 4}), 1, Color::Hex(0x1a1b1e));
    }
}

}  // namespace mr
