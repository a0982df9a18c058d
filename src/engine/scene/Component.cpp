#include "engine/scene/Component.h"

#include <unordered_set>

#include "engine/scene/GameObject.h"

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
Component::~Component() { Live().erase(this); }

bool Component::IsAlive(const Component* c) { return c && Live().count(c) && !c->destroyed; }

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && gameObject && gameObject->activeInHierarchy();
}

}  // namespace mr
