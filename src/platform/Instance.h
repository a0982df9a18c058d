#pragma once
// The single-instance rule: a class's static slot takes an object when it is
// empty or its object was destroyed, and is never cleared.
#include "platform/Component.h"

namespace mr {

// Puts `self` into `slot` unless a live object holds it; true when it did.
template <class T>
bool RegisterInstance(T*& slot, T* self) {
    if (slot && Component::IsAlive(slot) && slot->gameObject && !slot->gameObject->IsDestroyed()) return false;
    slot = self;
    return true;
}

}  // namespace mr
