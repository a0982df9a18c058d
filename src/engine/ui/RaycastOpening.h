#pragma once
// A hole in an image that takes input: presses inside another element's
// rectangle pass through to what lies below (a backdrop that leaves a control usable).
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class RectTransform;

class RaycastOpening : public Cloneable<RaycastOpening>, public IRaycastFilter {
public:
    const RectTransform* opening = nullptr;   // the element left reachable; nullptr: no hole

    // False inside the opening's rectangle, so the press goes below.
    bool IsRaycastLocationValid(Vec2 canvasPoint) const override;
};

}  // namespace mr
