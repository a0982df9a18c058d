#pragma once
#include "engine/scene/GameObject.h"

namespace mr {

template <class T>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent)
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get())) return o;
    return nullptr;
}

template <class T, class F>
void ForEachHandler(GameObject* object, F fn) {
    if (!object || !object->activeInHierarchy()) return;
    std::vector<T*> handlers;
    for (auto& c : object->Components())
        if (c->IsActiveAndEnabled())
            if (T* t = dynamic_cast<T*>(c.get())) handlers.push_back(t);
    for (T* t : handlers) fn(*t);
}

}  // namespace mr
