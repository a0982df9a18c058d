#include "engine/ui/CanvasStack.h"

#include <algorithm>
#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "engine/scene/Scene.h"

namespace mr {

namespace {
// The object's canvas, or nullptr. Canvas has no subclasses: its type_info's address tells it apart (the
// program is one statically linked executable), cheaper than a cast on every object of the scene.
const Canvas* CanvasOf(const GameObject& o) {
    for (auto& c : o.Components()) {
        const Component& component = *c;
        if (!component.IsDestroyed() && &typeid(component) == &typeid(Canvas))
            return static_cast<const Canvas*>(&component);
    }
    return nullptr;
}

void Collect(GameObject& o, std::vector<CanvasStack::Layer>& out) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    if (const Canvas* c = CanvasOf(o); c && c->enabled) {
        out.push_back({c, &o});
        return;
    }
    for (auto& ch : o.Children()) Collect(*ch, out);
}
}  // namespace

std::vector<CanvasStack::Layer> CanvasStack::Of(const Scene& scene) {
    std::vector<Layer> stack;
    for (auto& r : scene.Roots()) Collect(*r, stack);
    std::stable_sort(stack.begin(), stack.end(),
                     [](const Layer& a, const Layer& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    return stack;
}

int CanvasStack::RankOf(const std::vector<Layer>& stack, const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent)
        for (size_t i = 0; i < stack.size(); ++i)
            if (stack[i].root == o) return int(i);
    return -1;
}

}  // namespace mr
