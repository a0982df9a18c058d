/*
 * Composes an object's placement with its parents' by walking up the owner chain on each call;
 * nothing is cached, so a change to a parent shows at once. Points go through scale, rotation and
 * then position, and the inverse undoes these from the root down.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace mr {

namespace {
constexpr float kDegToRad = kPi / 180.f;
// For 90 degrees the cosine comes out as a tiny non-zero float and is set to 0, so {2, 0} turns
// into exactly {0, 2}.
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;   // most objects never turn
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // Whole quarter turns stay exact so grid positions keep whole numbers.
    if (std::fabs(c) < 1e-6f) c = 0;
    if (std::fabs(s) < 1e-6f) s = 0;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

const Transform* Transform::parentTransform() const {
    return owner && owner->parent ? &owner->parent->transform : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    // Local {1, 0} with scale 2, rotation 90 and position {10, 0} becomes {2, 0}, then {0, 2},
    // then {10, 2}.
    Vec2 p = Rotate(scaled, localEulerAngles.z) + localPosition.xy();
    const Transform* parent = parentTransform();
    return parent ? parent->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* parent = parentTransform();
    Vec2 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition.xy(), -localEulerAngles.z);
    // An axis scaled to 0 has no inverse, so it gives 0 instead of dividing by zero.
    return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

float Transform::worldZ() const {
    const Transform* parent = parentTransform();
    return parent ? parent->worldZ() + localPosition.z : localPosition.z;
}

Vec3 Transform::position() const {
    const Transform* parent = parentTransform();
    if (!parent) return localPosition;
    Vec2 p = parent->TransformPoint(localPosition.xy());
    return {p.x, p.y, parent->worldZ() + localPosition.z};
}

void Transform::SetPosition(Vec3 p) {
    const Transform* parent = parentTransform();
    if (!parent) { localPosition = p; return; }
    Vec2 local = parent->InverseTransformPoint(p.xy());
    // z only adds up, without scale or rotation: a target of 5 under a parent at world z 3 stores
    // 2.
    localPosition = {local.x, local.y, p.z - parent->worldZ()};
}

float Transform::worldRotationZ() const {
    const Transform* parent = parentTransform();
    return localEulerAngles.z + (parent ? parent->worldRotationZ() : 0);
}

Vec3 Transform::eulerAngles() const { return {localEulerAngles.x, localEulerAngles.y, worldRotationZ()}; }

void Transform::SetEulerAngles(Vec3 e) {
    const Transform* parent = parentTransform();
    localEulerAngles = {e.x, e.y, e.z - (parent ? parent->worldRotationZ() : 0)};
}

Vec2 Transform::up() const { return Rotate({0, 1}, worldRotationZ()); }

// Rotation is left out: under a parent turned by 90 degrees, x is still multiplied by the parent's
// x.
Vec2 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    Vec2 s{localScale.x, localScale.y};
    if (!parent) return s;
    Vec2 ps = parent->lossyScale();
    return {s.x * ps.x, s.y * ps.y};
}

}  // namespace mr
