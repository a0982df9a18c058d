#include "device/glfw/ObjectLocator.h"

#include "engine/Canvas.h"
#include "engine/CanvasStack.h"

namespace mr {

GameObject* ObjectLocator::Find(const Scene& scene, const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) {
        GameObject* o = scene.Find(nameOrPath);
        return o && !o->IsDestroyed() && o->activeInHierarchy() ? o : nullptr;
    }
    // Drawn later is on top: a higher canvas of the stack, then later in depth-first order.
    std::vector<CanvasStack::Layer> stack = CanvasStack::Of(scene);
    GameObject* best = nullptr;
    int bestOrder = -1;
    for (GameObject* o : scene.FindAll(nameOrPath)) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        int order = CanvasStack::RankOf(stack, *o);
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
