/*
 * Scales the row every late update to fit its parent.
 */
#include "menus/FitToWidth.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mr {

void FitToWidth::LateUpdate() {
    const RectTransform* room = gameObject->parent ? gameObject->parent->GetComponent<RectTransform>() : nullptr;
    if (!room || width <= 0) return;
    // A parent 800 wide with margin 20 and a row of 1000 gives 0.76; the clamp prevents enlarging
    // and negative scales.
    const float scale = std::clamp((room->Placement().local.width - 2 * margin) / width, 0.f, 1.f);
    gameObject->transform.localScale = Vec3(scale, scale, 1);
}

}  // namespace mr
