#pragma once
// Keeps a user-interface rectangle over a point of the world, whatever the screen's shape.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class Camera;

// Places its rectangle (anchored at its parent's centre, which is the screen's) over a world object.
class WorldAnchor : public Cloneable<WorldAnchor, Behaviour> {
public:
    std::function<const GameObject*()> target;   // the world object followed (none: the rectangle stays put)
    Vec2 worldOffset;                             // added to the object's world position
    const Camera* camera = nullptr;               // the world camera

protected:
    // Moves the rectangle after everything has moved.
    void LateUpdate() override;
};

}  // namespace mr
