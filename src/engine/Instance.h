#pragma once
// The single-instance rule: a class's static slot takes an object when it is
// empty or its object was destroyed, and is never cleared while the object is
// in memory (a slot whose object is freed with its scene reads as empty).
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace mr {

// Remembers a slot so that it reads as empty once its object is freed.
void TrackInstanceSlot(Component** slot);
// Empties every remembered slot, as at a fresh start.
void ClearInstanceSlots();

// Puts `self` into `slot` unless a live object holds it; true when it did.
template <class T>
bool RegisterInstance(T*& slot, T* self) {
    if (slot && Component::IsAlive(slot) && slot->gameObject && !slot->gameObject->IsDestroyed()) return false;
    slot = self;
    TrackInstanceSlot(reinterpret_cast<Component**>(&slot));
    return true;
}

}  // namespace mr
