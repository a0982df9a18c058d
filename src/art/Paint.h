#pragma once
// What fills a shape: a plain colour or a linear or radial gradient.
#include <algorithm>

#include "art/ColorMath.h"

namespace mr {

// A fill that gives a colour for each canvas point.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color c0, c1;        // start and end colours
    Vec2 p0, p1;         // linear: start and end points; radial: centre and (radius, 0)

    Paint() = default;
    // A plain colour.
    Paint(Color c) : c0(c), c1(c) {}  // NOLINT: implicit on purpose, colours are paints
    // A gradient from colour a at point p to colour b at point q.
    static Paint Linear(Vec2 p, Color a, Vec2 q, Color b) { return {Kind::Linear, a, b, p, q}; }
    // A gradient from colour a at the centre to colour b at the radius.
    static Paint Radial(Vec2 centre, float radius, Color a, Color b) {
        return {Kind::Radial, a, b, centre, {radius, 0}};
    }
    // A fill lit from the top-left: lighter at the upper left corner of the box, darker at the lower right.
    static Paint Lit(Vec2 topLeft, Vec2 bottomRight, Color base, float contrast = 0.12f) {
        return Linear(topLeft, Shade(base, 1 + contrast), bottomRight, Shade(base, 1 - contrast));
    }
    // The colour at point p.
    Color operator()(Vec2 p) const {
        if (kind == Kind::Solid) return c0;
        return Mix(c0, c1, Position(p));
    }

private:
    Paint(Kind k, Color a, Color b, Vec2 p, Vec2 q) : kind(k), c0(a), c1(b), p0(p), p1(q) {}
    // Where p lies along the gradient, 0 to 1.
    float Position(Vec2 p) const {
        if (kind == Kind::Radial) return std::clamp((p - p0).Magnitude() / std::max(p1.x, 1e-3f), 0.f, 1.f);
        Vec2 d = p1 - p0, v = p - p0;
        float len2 = std::max(d.SqrMagnitude(), 1e-6f);
        return std::clamp((v.x * d.x + v.y * d.y) / len2, 0.f, 1.f);
    }
};

}  // namespace mr
