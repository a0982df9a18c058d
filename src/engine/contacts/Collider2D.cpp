/*
 * Turns a local box or circle into a world shape with its object's transform and tests two world
 * shapes for overlap. World does the transform work, so callers with many tests can keep its
 * result. Boxes stay aligned to the axes, and all comparisons are strict, so shapes that merely
 * touch do not overlap.
 */
#include "engine/contacts/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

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

Collider2D::WorldShape Collider2D::World() const {
    WorldShape w;
    w.shape = shape;
    w.centre = WorldCentre();
    Vec2 s = gameObject->transform.lossyScale();
    if (shape == Shape::Circle) {
        // A circle stays round under uneven scale by taking the larger side: radius 0.5 at scale
        // (2, -3) becomes 1.5.
        w.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
        w.halfExtents = Vec2{1, 1} * w.radius;
        return w;
    }
    w.halfExtents = {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
    // A quarter turn swaps the box's sides.
    float turns = std::fmod(std::fabs(gameObject->transform.worldRotationZ()), 180.f);
    // Rotation snaps to the nearest quarter turn: 60 and 270 degrees swap the sides, 30 and
    // exactly 45 do not.
    if (std::fabs(turns - 90.f) < 45.f) std::swap(w.halfExtents.x, w.halfExtents.y);
    return w;
}

bool Collider2D::Overlap(const Collider2D& a, const Collider2D& b) { return Overlap(a.World(), b.World()); }

bool Collider2D::Overlap(const WorldShape& a, const WorldShape& b) {
    if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
        float r = a.radius + b.radius;
        return (a.centre - b.centre).SqrMagnitude() < r * r;
    }
    if (a.shape == Shape::Box && b.shape == Shape::Box) {
        return std::fabs(a.centre.x - b.centre.x) < a.halfExtents.x + b.halfExtents.x &&
               std::fabs(a.centre.y - b.centre.y) < a.halfExtents.y + b.halfExtents.y;
    }
    const WorldShape& box = a.shape == Shape::Box ? a : b;
    const WorldShape& circle = a.shape == Shape::Box ? b : a;
    Vec2 c = circle.centre, bc = box.centre, h = box.halfExtents;
    // The box's point closest to the circle's centre; a centre inside the box is its own nearest
    // point, at distance 0. For a box reaching to x = 1 and a circle of radius 1 at x = 2, the
    // distance is 1 and there is no overlap.
    Vec2 nearest{std::clamp(c.x, bc.x - h.x, bc.x + h.x), std::clamp(c.y, bc.y - h.y, bc.y + h.y)};
    return (c - nearest).SqrMagnitude() < circle.radius * circle.radius;
}

}  // namespace mr
