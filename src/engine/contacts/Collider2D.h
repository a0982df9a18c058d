#pragma once
// A trigger shape on an object: a box or a circle in the plane. Overlaps begin
// and end contacts that reach the behaviours of both objects.
#include "engine/scene/Component.h"
#include "engine/math/Math.h"

namespace mr {

class Collider2D : public Cloneable<Collider2D> {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 size{1, 1};        // box size in local units
    float radius = 0.5f;    // circle radius in local units
    Vec2 offset;            // centre relative to the object
    bool isTrigger = true;  // every shape of the game is a trigger

    static Collider2D Box(Vec2 size, Vec2 offset = {});
    static Collider2D Circle(float radius, Vec2 offset = {});

    // The shape as it stands in the world, worked out once for many overlap tests.
    struct WorldShape {
        Shape shape = Shape::Box;
        Vec2 centre;        // world centre
        Vec2 halfExtents;   // half the axis-aligned box around the shape
        float radius = 0;   // circles only
    };

    // The shape's centre in the world.
    Vec2 WorldCentre() const;
    // Centre, extents and radius in the world at once.
    WorldShape World() const;
    // Whether the two shapes overlap (touching edges do not count).
    static bool Overlap(const Collider2D& a, const Collider2D& b);
    static bool Overlap(const WorldShape& a, const WorldShape& b);

    // Grows on every activation, so a shape switched off and on begins new contacts.
    unsigned long epoch() const { return activationEpoch; }
    void OnObjectActivated() override { ++activationEpoch; }
    void OnObjectDeactivated() override { ++activationEpoch; }
    // The shape's place among the scene's shapes, in the order they were added.
    unsigned long sceneOrder() const { return registration; }
    // Set by the scene when the shape joins it.
    void SetSceneOrder(unsigned long order) { registration = order; }

private:
    unsigned long activationEpoch = 0;
    unsigned long registration = 0;
};

}  // namespace mr
