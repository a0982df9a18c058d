/*
 * Computes where a rectangle stands on its canvas by resolving its chain of parents from the
 * canvas down. PlaceObject does the recursion, and each level builds on its parent's origin, scale
 * and local rectangle. Nothing is cached, so changed anchors or sizes show in the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/Screen.h"

namespace mr {

Rect RectPlacement::CanvasRect() const {
    Vec2 a = ToCanvas({local.x, local.y});
    Vec2 b = ToCanvas({local.x + local.width, local.y + local.height});
    // A negative scale swaps the corners, so the minimum is taken again and the size kept
    // positive.
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {lo.x, lo.y, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect RectTransform::rect() const {
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

namespace {
// Placement of an object's rectangle: the canvas itself, or a child of a placed parent.
RectPlacement PlaceObject(const GameObject* o) {
    auto* rt = o->GetComponent<RectTransform>();
    const Canvas* canvas = o->GetComponent<Canvas>();
    // An object without a rectangle of its own (a plain group) hands its parent's rectangle on.
    if (!rt && !canvas && o->parent) return PlaceObject(o->parent);
    // The recursion ends here: a canvas, or an object with no parent, spans the full area from the
    // bottom-left at scale 1.
    if (canvas || !o->parent || !rt) {
        Vec2 size = canvas ? canvas->Size() : Vec2{float(Screen::width), float(Screen::height)};
        return {{0, 0}, {1, 1}, {0, 0, size.x, size.y}};
    }
    RectPlacement parent = PlaceObject(o->parent);
    Rect pr = parent.local;
    Vec2 aMin{pr.x + rt->anchorMin.x * pr.width, pr.y + rt->anchorMin.y * pr.height};
    Vec2 aMax{pr.x + rt->anchorMax.x * pr.width, pr.y + rt->anchorMax.y * pr.height};
    // With both anchors at one point the span is zero and sizeDelta is the whole size; with
    // anchors 0 to 1 in a parent 200 wide, a sizeDelta of -40 leaves 160.
    Vec2 size{aMax.x - aMin.x + rt->sizeDelta.x, aMax.y - aMin.y + rt->sizeDelta.y};
    Vec2 pivotInParent{aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchoredPosition.x,
                       aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchoredPosition.y};
    RectPlacement p;
    p.origin = parent.ToCanvas(pivotInParent);
    Vec3 s = o->transform.localScale;
    // Scales multiply down the chain, while the object's own scale acts about its pivot and
    // doesn't move it.
    p.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    p.local = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    return p;
}

float CanvasScaleOf(const GameObject* o) {
    for (; o; o = o->parent)
        if (auto* c = o->GetComponent<Canvas>()) return c->ScaleFactor();
    return 1;
}
}  // namespace

RectPlacement RectTransform::Placement() const { return PlaceObject(gameObject); }

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    RectPlacement p = Placement();
    float f = CanvasScaleOf(gameObject);
    // Each of these is a divisor below; on failure local is left untouched.
    if (f <= 0 || p.scale.x == 0 || p.scale.y == 0) return false;
    Vec2 c{screen.x / f, screen.y / f};
    local = {(c.x - p.origin.x) / p.scale.x, (c.y - p.origin.y) / p.scale.y};
    return true;
}

Vec2 RectTransform::ScreenCentre() const {
    Rect r = CanvasRect();
    float f = CanvasScaleOf(gameObject);
    return r.centre() * f;
}

void RectTransform::Set(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins of 10 left and 30 right give width -40 and offset -10: in a parent spanning -100 to
    // 100 the edges land at -90 and 70.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace mr
