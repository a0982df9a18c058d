/*
 * Refuses points inside the opening's rectangle; without a live opening it accepts every point.
 */
#include "engine/ui/RaycastOpening.h"

#include "engine/ui/RectTransform.h"

namespace mr {

bool RaycastOpening::IsRaycastLocationValid(Vec2 canvasPoint) const {
    return !opening || !Component::IsAlive(opening) || !opening->CanvasRect().Contains(canvasPoint);
}

}  // namespace mr
