#include "platform/Component.h"

#include <unordered_set>

#include "platform/GameObject.h"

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
Component::~Component() { Live().erase(this); }

bool Component::IsAlive(const Component* c) { return c && Live().count(c) && !c->destroyed; }

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && gameObject && gameObject->activeInHierarchy();
}

}  // namespace mr
