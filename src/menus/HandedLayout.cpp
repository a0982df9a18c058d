/*
 * Records each control's right-handed placement once and works out both layouts from that record,
 * so repeated switching adds up no error. Update calls Lay only when the setting differs from the
 * hand laid out.
 */
#include "menus/HandedLayout.h"

#include "engine/ui/RectTransform.h"
#include "save/PlayerSettings.h"

namespace mr {

HandedLayout::Control HandedLayout::Record(RectTransform& rect, bool mirrored, Vec2 offset) {
    return {&rect, rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, mirrored, offset};
}

// Stores the rectangle's address, so it must outlive its use in Lay.
void HandedLayout::Mirror(RectTransform& rect) { controls.push_back(Record(rect, true, {})); }

void HandedLayout::Shift(RectTransform& rect, Vec2 offset) { controls.push_back(Record(rect, false, offset)); }

void HandedLayout::Lay(bool left) {
    laidLeft = left;
    for (const Control& c : controls) {
        RectTransform& r = *c.rect;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        if (!left) continue;
        if (!c.mirrored) {
            r.anchoredPosition = c.position + c.offset;
            continue;
        }
        // Mirroring swaps the two ends: anchors 0.7 to 0.9 become 0.1 to 0.3, which keeps min
        // below max.
        r.anchorMin.x = 1 - c.anchorMax.x;
        r.anchorMax.x = 1 - c.anchorMin.x;
        r.pivot.x = 1 - c.pivot.x;
        r.anchoredPosition.x = -c.position.x;
    }
}

void HandedLayout::Update() {
    bool left = playerSettings->choices.leftHanded;
    if (left != laidLeft) Lay(left);
}

}  // namespace mr
