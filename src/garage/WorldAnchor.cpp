/*
 * Converts the followed object's offset from the camera into canvas units each late update, and
 * leaves the rectangle where it is when a needed piece is absent.
 */
#include "garage/WorldAnchor.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"

namespace mr {

void WorldAnchor::LateUpdate() {
    const GameObject* followed = target ? target() : nullptr;
    auto* rect = gameObject->GetComponent<RectTransform>();
    auto* canvas = gameObject->GetComponentInParent<Canvas>();
    if (!followed || !rect || !canvas || !camera || !camera->gameObject) return;
    const float unitsHigh = camera->UnitsHigh(Screen::width, Screen::height);
    if (unitsHigh <= 0) return;
    // With a canvas 1000 high and 10 world units in view, this is 100, so a point 2 units right of
    // the camera lands at x 200.
    const float perUnit = canvas->Size().y / unitsHigh;
    const Vec2 at = followed->transform.position().xy() + worldOffset - camera->gameObject->transform.position().xy();
    rect->anchoredPosition = at * perUnit;
}

}  // namespace mr
