/*
 * Caches name lookups per scene: Begin must run each step, since it sets the scene searched and
 * advances the count that times repeat searches. The other lookups go through All.
 */
#include "autopilot/SceneIndex.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"

namespace mr {

void SceneIndex::Begin(Scene& s) {
    if (&s != scene) {
        scene = &s;
        entries.clear();
        step = 0;
    }
    ++step;
}

const std::vector<GameObject*>& SceneIndex::All(const std::string& name) {
    Entry& e = entries[name];
    // With retryFrames at 30, a name missed at step 10 is searched again from step 40.
    const bool stale = e.searchedAt < 0 || (e.objects.empty() && step - e.searchedAt >= retryFrames);
    if (stale && scene) {
        e.objects = scene->FindAll(name);
        e.searchedAt = step;
    }
    return e.objects;
}

GameObject* SceneIndex::Shown(const std::string& name) {
    for (GameObject* o : All(name))
        if (!o->IsDestroyed() && o->activeInHierarchy() && o->GetComponent<RectTransform>()) return o;
    return nullptr;
}

bool SceneIndex::AnyActive(const std::string& name) {
    for (GameObject* o : All(name))
        if (!o->IsDestroyed() && o->activeInHierarchy()) return true;
    return false;
}

}  // namespace mr
