/*
 * Queues raw pointer input and, in Step, turns it into press, drag, release and click calls on
 * components. OnDown hit-tests once and fixes the pointer's targets; OnMove and OnUp then work
 * from that record in the pointers map, so a drag keeps its target wherever the pointer goes.
 * HitTest also serves KeyFocus, which keeps key focus and taps in agreement on what is reachable.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {

void PointerRouter::Press(int id, Vec2 p, bool touch) {
    // Takes effect at once, while the press itself waits in the queue for Step.
    lastPressByTouch = touch;
    queue.push_back({Raw::Down, id, p});
}
void PointerRouter::Move(int id, Vec2 p) { queue.push_back({Raw::Move, id, p}); }
void PointerRouter::Release(int id, Vec2 p) { queue.push_back({Raw::Up, id, p}); }

namespace {
bool TakesInput(const GameObject& o) {
    if (auto* img = o.GetComponent<UIImage>(); img && img->enabled && img->raycastTarget) return true;
    if (auto* txt = o.GetComponent<UIText>(); txt && txt->enabled && txt->raycastTarget) return true;
    return false;
}

// Whether every enabled filter of `o` lets it take a press at `canvasPoint`.
bool FiltersTake(const GameObject& o, Vec2 canvasPoint) {
    for (auto& c : o.Components())
        if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get());
            filter && c->enabled && !filter->IsRaycastLocationValid(canvasPoint))
            return false;
    return true;
}

// Depth-first in drawing order; the last hit drawn is the topmost.
void Collect(GameObject& o, Vec2 canvasPoint, GameObject*& hit) {
    // Returning here skips the whole subtree, as does a group that doesn't block raycasts.
    if (!o.activeSelf() || o.IsDestroyed()) return;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return;
    if (TakesInput(o))
        if (auto* rt = o.GetComponent<RectTransform>();
            rt && rt->CanvasRect().Contains(canvasPoint) && FiltersTake(o, canvasPoint))
            hit = &o;
    for (auto& ch : o.Children()) Collect(*ch, canvasPoint, hit);
}

}  // namespace

GameObject* PointerRouter::HitTest(Scene& scene, Vec2 screen) {
    GameObject* top = nullptr;
    for (const CanvasStack::Layer& layer : CanvasStack::Of(scene)) {
        float f = layer.canvas->ScaleFactor();
        GameObject* hit = nullptr;
        Collect(*layer.root, {screen.x / f, screen.y / f}, hit);
        // A later layer with a hit replaces an earlier one; a layer without a hit leaves the
        // result alone.
        if (hit) top = hit;
    }
    return top;
}

void PointerRouter::Step(Scene& scene) {
    std::vector<Raw> events;
    // Swapping first means that input queued by a handler waits for the next Step and can't
    // disturb this loop.
    events.swap(queue);
    for (const Raw& r : events) {
        if (r.kind == Raw::Down) OnDown(scene, r);
        else if (r.kind == Raw::Move) OnMove(r);
        else OnUp(scene, r);
    }
}

void PointerRouter::OnDown(Scene& scene, const Raw& r) {
    if (r.id < kFirstKeyPointer) scene.focus().Hide();
    Pointer& p = pointers[r.id];
    // Clears what a press without a release may have left under this id.
    p = Pointer{};
    p.data.pointerId = r.id;
    p.data.position = p.data.pressPosition = r.position;
    GameObject* hit = HitTest(scene, r.position);
    // Each target is looked up on its own from the same hit, so a button inside a draggable list
    // can take the press and click while the list takes the drag.
    p.pressTarget = FindHandlerObject<IPointerDownHandler>(hit);
    p.clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    p.dragTarget = FindHandlerObject<IDragHandler>(hit);
    if (!p.dragTarget) p.dragTarget = FindHandlerObject<IBeginDragHandler>(hit);
    p.data.pointerPress = p.pressTarget ? p.pressTarget : p.clickTarget;
    ForEachHandler<IPointerDownHandler>(p.pressTarget, [&](auto& h) { h.OnPointerDown(p.data); });
}

void PointerRouter::OnMove(const Raw& r) {
    auto it = pointers.find(r.id);
    // Movement with no press before it, such as a hovering mouse, is ignored.
    if (it == pointers.end()) return;
    Pointer& p = it->second;
    p.data.delta = r.position - p.data.position;
    p.data.position = r.position;
    if (!p.data.dragging) {
        // Distance is taken from the press point, not the last event: two moves of 6 pixels in one
        // direction make 12 and pass the default 10. Without a drag target the click stays
        // possible however far the pointer moves.
        if ((r.position - p.data.pressPosition).Magnitude() < dragThreshold || !p.dragTarget) return;
        p.data.dragging = true;
        p.eligibleForClick = false;
        // The first drag delta covers all movement since the press, so the pixels spent reaching
        // the threshold aren't lost.
        p.data.delta = r.position - p.data.pressPosition;
        ForEachHandler<IBeginDragHandler>(p.dragTarget, [&](auto& h) { h.OnBeginDrag(p.data); });
    }
    ForEachHandler<IDragHandler>(p.dragTarget, [&](auto& h) { h.OnDrag(p.data); });
}

void PointerRouter::OnUp(Scene& scene, const Raw& r) {
    auto it = pointers.find(r.id);
    if (it == pointers.end()) return;
    Pointer p = it->second;
    // The record is copied and erased before handlers run, so they find the pointer already gone
    // from the map.
    pointers.erase(it);
    p.data.delta = r.position - p.data.position;
    p.data.position = r.position;
    ForEachHandler<IPointerUpHandler>(p.pressTarget, [&](auto& h) { h.OnPointerUp(p.data); });
    // A click needs no drag and a release over the same click target. The hit test runs after the
    // release handlers, so it sees any change they made.
    if (p.eligibleForClick && p.clickTarget &&
        FindHandlerObject<IPointerClickHandler>(HitTest(scene, r.position)) == p.clickTarget)
        ForEachHandler<IPointerClickHandler>(p.clickTarget, [&](auto& h) { h.OnPointerClick(p.data); });
    if (p.data.dragging)
        ForEachHandler<IEndDragHandler>(p.dragTarget, [&](auto& h) { h.OnEndDrag(p.data); });
}

}  // namespace mr
