/*
 * Resolves names, paths and button roles to active objects, and canvas rectangles to screen
 * pixels. Searches with several candidates rank them by their canvas's place in the stack and let
 * the later one win a tie, matching what is drawn on top. The stack is read afresh on each search
 * and nothing is cached. A failed search gives nullptr, and a missing rectangle gives false.
 */
#include "device/glfw/ObjectLocator.h"

#include <climits>
#include <functional>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/KeyFocus.h"

namespace mr {

GameObject* ObjectLocator::Find(const Scene& scene, const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) {
        GameObject* o = scene.Find(nameOrPath);
        return o && !o->IsDestroyed() && o->activeInHierarchy() ? o : nullptr;
    }
    return Topmost(scene, scene.FindAll(nameOrPath));
}

GameObject* ObjectLocator::Topmost(const Scene& scene, const std::vector<GameObject*>& objects) {
    // Drawn later is on top: a higher canvas of the stack, then later in depth-first order.
    std::vector<CanvasStack::Layer> stack = CanvasStack::Of(scene);
    GameObject* best = nullptr;
    int bestOrder = -1;
    for (GameObject* o : objects) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        int order = CanvasStack::RankOf(stack, *o);
        // Equal ranks go to the later entry, so the list must be in depth-first order: ranks 2, 5,
        // 5 pick the third object.
        if (!best || order >= bestOrder) {
            best = o;
            bestOrder = order;
        }
    }
    return best;
}

GameObject* ObjectLocator::TopmostButton(const Scene& scene, ButtonRole::Role role) {
    std::vector<CanvasStack::Layer> stack = CanvasStack::Of(scene);
    GameObject* best = nullptr;
    // Pairs compare the canvas first and the mark's own rank second, so (3, 0) beats (2, 9).
    std::pair<int, int> bestKey{INT_MIN, INT_MIN};
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        // Returning here skips the whole subtree, so buttons under a hidden panel are not
        // considered.
        if (o.IsDestroyed() || !o.activeInHierarchy()) return;
        auto* mark = o.GetComponent<ButtonRole>();
        if (mark && mark->Has(role) && KeyFocus::IsControl(o)) {
            std::pair<int, int> key{CanvasStack::RankOf(stack, o), mark->rank};
            if (key >= bestKey) best = &o, bestKey = key;   // later in depth-first order draws on top
        }
        for (int i = 0; i < o.childCount(); ++i) visit(*o.GetChild(i));
    };
    for (const auto& root : scene.Roots()) visit(*root);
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
    // Position and size scale alike: at a factor of 1.5, x = 100 and width 40 become 150 and 60.
    out = {r.x * f, r.y * f, r.width * f, r.height * f};
    return true;
}

}  // namespace mr
