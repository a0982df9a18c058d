#include "device/glfw/ObjectLocator.h"

#include <climits>

#include "engine/Canvas.h"

namespace mr {

namespace {
// The sorting order of the canvas an object belongs to (INT_MIN outside every canvas).
int CanvasOrder(const GameObject& o) {
    if (auto* c = o.GetComponentInParent<Canvas>()) return c->sortingOrder;
    return INT_MIN;
}
}  // namespace

GameObject* ObjectLocator::Find(const Scene& scene, const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) {
        GameObject* o = scene.Find(nameOrPath);
        return o && !o->IsDestroyed() && o->activeInHierarchy() ? o : nullptr;
    }
    return Topmost(scene.FindAll(nameOrPath));
}

GameObject* ObjectLocator::Topmost(const std::vector<GameObject*>& objects) {
    // Drawn later is on top: a higher canvas order, then later in depth-first order.
    GameObject* best = nullptr;
    int bestOrder = INT_MIN;
    for (GameObject* o : objects) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        int order = CanvasOrder(*o);
        if (!best || order >= bestOrder) {
            best = o;
            bestOrder = order;
        }
    }
    return best;
}

float ObjectLocator::CanvasScale(const GameObject& o) {
    auto* c = o.GetComponentInParent<Canvas>();
    return c ? c->ScaleFactor() : 1;
}

bool ObjectLocator::ScreenRect(const GameObject& o, Rect& out) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return false;
    Rect r = rt->CanvasRect();
    float f = CanvasScale(o);
    out = {r.x * f, r.y * f, r.width * f, r.height * f};
    return true;
}

}  // namespace mr
