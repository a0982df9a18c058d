#pragma once
// Signed distances to basic shapes, in pixels: negative inside, positive outside.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Math.h"

namespace mr::sdf {

// Dot product.
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Distance to a circle.
inline float Circle(Vec2 p, Vec2 c, float r) { return (p - c).Magnitude() - r; }

// Close approximation of the distance to an axis-aligned ellipse with radii r.
inline float Ellipse(Vec2 p, Vec2 c, Vec2 r) {
    Vec2 q = p - c;
    float k0 = std::sqrt(q.x * q.x / (r.x * r.x) + q.y * q.y / (r.y * r.y));
    float k1 = std::sqrt(q.x * q.x / (r.x * r.x * r.x * r.x) + q.y * q.y / (r.y * r.y * r.y * r.y));
    if (k1 < 1e-6f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1) / k1;
}

// Distance to an axis-aligned rectangle of centre c and half extents h with corner radius r.
inline float RoundRect(Vec2 p, Vec2 c, Vec2 h, float r) {
    r = std::min({r, h.x, h.y});
    float qx = std::fabs(p.x - c.x) - h.x + r, qy = std::fabs(p.y - c.y) - h.y + r;
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Unsigned distance to the segment from a to b.
inline float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float t = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.f, 1.f);
    return (pa - ba * t).Magnitude();
}

// Distance to a closed polygon (any simple polygon, either winding).
inline float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    size_t n = v.size();
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-9f), 0.f, 1.f);
        Vec2 b = w - e * t;
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

// Distance to a circular arc of radius r around c from angle a0 to a1 (radians, a1 > a0,
// measured clockwise on screen from +x), as a thin curve; subtract half a width for a stroke.
inline float Arc(Vec2 p, Vec2 c, float r, float a0, float a1) {
    Vec2 q = p - c;
    float a = std::atan2(q.y, q.x);
    float mid = (a0 + a1) * 0.5f, half = (a1 - a0) * 0.5f;
    float off = std::remainder(a - mid, 2 * kPi);
    if (std::fabs(off) <= half) return std::fabs(q.Magnitude() - r);
    Vec2 e0 = c + Vec2{std::cos(a0), std::sin(a0)} * r, e1 = c + Vec2{std::cos(a1), std::sin(a1)} * r;
    return std::min((p - e0).Magnitude(), (p - e1).Magnitude());
}

}  // namespace mr::sdf
