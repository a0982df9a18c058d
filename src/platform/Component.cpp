#include "platform/Component.h"

#include <unordered_set>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Instance.h"

namespace mr {

namespace {
// Every component that exists, so that a stored pointer can be checked.
std::unordered_set<const Component*>& Live() {
    static std::unordered_set<const Component*> live;
    return live;
}
}  // namespace

Component::Component() { Live().insert(this); }
Component::Component(const Component& o) : enabled(o.enabled) { Live().insert(this); }
// Instance slots that point at components, emptied when their component is freed.
std::vector<Component**>& Slots() {
    static std::vector<Component**> slots;
    return slots;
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

bool Component::IsAlive(const Component* c) { return c && Live().count(c) && !c->destroyed; }

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && gameObject && gameObject->activeInHierarchy();
}

}  // namespace mr
