#pragma once
// Where an object stands: local position, rotation (Euler degrees) and scale,
// composed with its parents' in the plane (rotation about z).
#include "engine/math/Math.h"

namespace mr {

class GameObject;

class Transform {
public:
    Vec3 localPosition;                 // relative to the parent
    Vec3 localEulerAngles;              // degrees; only z turns the object in the plane
    Vec3 localScale{1, 1, 1};           // relative to the parent

    explicit Transform(GameObject* owner) : owner(owner) {}

    // Position in the world.
    Vec3 position() const;
    // Moves the object so that its world position is `p`.
    void SetPosition(Vec3 p);
    // Rotation about z in the world, degrees.
    float worldRotationZ() const;
    // World Euler angles (x and y as set locally, z composed).
    Vec3 eulerAngles() const;
    // Sets the world Euler angles.
    void SetEulerAngles(Vec3 e);
    // The object's up direction in the world.
    Vec2 up() const;
    // Product of the scales up the hierarchy (x, y).
    Vec2 lossyScale() const;
    // Maps a local point of this object into the world.
    Vec2 TransformPoint(Vec2 local) const;
    // Maps a world point into this object's local space.
    Vec2 InverseTransformPoint(Vec2 world) const;

private:
    const Transform* parentTransform() const;
    // The world z: the local z values up the hierarchy added up.
    float worldZ() const;
    GameObject* owner;
};

}  // namespace mr
