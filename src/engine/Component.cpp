#include "engine/Component.h"

#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace mr {

namespace {
// Every component that exists, so that a stored pointer can be checked. Never freed, so that
// components destroyed at program exit (statics, test parameters) still find it.
std::unordered_set<const Component*>& Live() {
    static auto* live = new std::unordered_set<const Component*>;
    return *live;
}
}  // namespace

Component::Component() { Live().insert(this); }
Component::Component(const Component& o) : enabled(o.enabled) { Live().insert(this); }
// Instance slots that point at components, emptied when their component is freed (never freed itself).
std::vector<Component**>& Slots() {
    static auto* slots = new std::vector<Component**>;
    return *slots;
}

Component::~Component() {
    Live().erase(this);
    for (Component** slot : Slots())
        if (*slot == this) *slot = nullptr;
}

void TrackInstanceSlot(Component** slot) {
    for (Component** s : Slots())
        if (s == slot) return;
    Slots().push_back(slot);
}

void ClearInstanceSlots() {
    for (Component** slot : Slots()) *slot = nullptr;
}

bool Component::IsAlive(const Component* c) { return c && Live().count(c) && !c->destroyed; }

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && gameObject && gameObject->activeInHierarchy();
}

}  // namespace mr
