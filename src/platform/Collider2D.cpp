/*
 * Builds box and circle shapes and tests two of them for overlap in world space. Centres and sizes
 * are worked out from the object's transform at each call, so a moved or scaled object needs no
 * update here. Boxes are compared as axis-aligned, and shapes that merely touch do not overlap, as
 * the comparisons are strict.
 */
#include "platform/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace mr {

Collider2D Collider2D::Box(Vec2 size, Vec2 offset) {
    Collider2D c;
    c.shape = Shape::Box;
    c.size = size;
    c.offset = offset;
    return c;
}

Collider2D Collider2D::Circle(float radius, Vec2 offset) {
    Collider2D c;
    c.shape = Shape::Circle;
    c.radius = radius;
    c.offset = offset;
    return c;
}

Vec2 Collider2D::WorldCentre() const { return gameObject->transform.TransformPoint(offset); }

Vec2 Collider2D::WorldHalfExtents() const {
    Vec2 s = gameObject->transform.lossyScale();
    if (shape == Shape::Circle) return Vec2{1, 1} * WorldRadius();
    Vec2 h{std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
    // A quarter turn swaps the box's sides.
    float turns = std::fmod(std::fabs(gameObject->transform.worldRotationZ()), 180.f);
    // Rotations nearer to a quarter turn than to a straight one swap: 270 leaves 90 and swaps, 200
    // leaves 20 and does not.
    if (std::fabs(turns - 90.f) < 45.f) std::swap(h.x, h.y);
    return h;
}

float Collider2D::WorldRadius() const {
    Vec2 s = gameObject->transform.lossyScale();
    // The larger axis scale counts: radius 2 at scale (1, -3) gives 6.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool Collider2D::Overlap(const Collider2D& a, const Collider2D& b) {
    Vec2 ca = a.WorldCentre(), cb = b.WorldCentre();
    if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
        float r = a.WorldRadius() + b.WorldRadius();
        return (ca - cb).SqrMagnitude() < r * r;
    }
    if (a.shape == Shape::Box && b.shape == Shape::Box) {
        Vec2 ha = a.WorldHalfExtents(), hb = b.WorldHalfExtents();
        return std::fabs(ca.x - cb.x) < ha.x + hb.x && std::fabs(ca.y - cb.y) < ha.y + hb.y;
    }
    const Collider2D& box = a.shape == Shape::Box ? a : b;
    const Collider2D& circle = a.shape == Shape::Box ? b : a;
    Vec2 c = circle.WorldCentre(), bc = box.WorldCentre(), h = box.WorldHalfExtents();
    // The box's point closest to the circle's centre, which is the centre itself when it lies
    // inside the box.
    Vec2 nearest{std::clamp(c.x, bc.x - h.x, bc.x + h.x), std::clamp(c.y, bc.y - h.y, bc.y + h.y)};
    float r = circle.WorldRadius();
    return (c - nearest).SqrMagnitude() < r * r;
}

}  // namespace mr
