/*
 * Compares the text's canvas rectangle with those of its active neighbours every late update and
 * enables the text when none overlaps.
 */
#include "menus/ClearOfNeighbours.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace mr {

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void ClearOfNeighbours::LateUpdate() {
    if (text) text->enabled = !Crowded();
}

// Uses text without a test, so LateUpdate checks it first.
bool ClearOfNeighbours::Crowded() const {
    const RectTransform* own = text->gameObject->GetComponent<RectTransform>();
    if (!own) return false;
    const Rect mine = own->CanvasRect();
    for (GameObject* other : neighbours) {
        if (!other || !other->activeInHierarchy()) continue;
        const RectTransform* rect = other->GetComponent<RectTransform>();
        if (rect && Overlap(mine, rect->CanvasRect())) return true;
    }
    return false;
}

}  // namespace mr
