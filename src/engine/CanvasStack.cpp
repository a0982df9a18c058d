/*
 * Lists a scene's enabled canvases from the lowest sorting order to the highest, and tells which
 * of them an object belongs to.
 */
#include "engine/CanvasStack.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Scene.h"

namespace mr {

namespace {
void Collect(GameObject& o, std::vector<CanvasStack::Layer>& out) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->enabled) {
        out.push_back({c, &o});
        // A canvas nested in this one gets no layer of its own; its objects rank with the outer
        // canvas.
        return;
    }
    for (auto& ch : o.Children()) Collect(*ch, out);
}
}  // namespace

std::vector<CanvasStack::Layer> CanvasStack::Of(const Scene& scene) {
    std::vector<Layer> stack;
    for (auto& r : scene.Roots()) Collect(*r, stack);
    // Stable, so canvases of equal order stay in scene order.
    std::stable_sort(stack.begin(), stack.end(),
                     [](const Layer& a, const Layer& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    return stack;
}

int CanvasStack::RankOf(const std::vector<Layer>& stack, const GameObject& object) {
    // Climbs from the object itself to the nearest listed root.
    for (const GameObject* o = &object; o; o = o->parent)
        for (size_t i = 0; i < stack.size(); ++i)
            if (stack[i].root == o) return int(i);
    return -1;
}

}  // namespace mr
