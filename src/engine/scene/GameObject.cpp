/*
 * Keeps the tree of scene objects with its cached active-in-hierarchy flags, and tells components
 * and the scene about changes. SetActive and SetParent compare the state before and after, and
 * hand a real change to PropagateActivation, which walks the subtree. An object owns its children
 * and components through unique pointers, while the scene's list owns the roots. Destroying only
 * marks: marked entries stay in their lists, and the searches by name skip them.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace mr {

GameObject::GameObject(std::string n, Scene* s) : name(std::move(n)), owningScene(s) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (active == value || destroyed) return;
    bool before = activeInHierarchy();
    active = value;
    // Worked out from the parent's cached flag, because this object's own inHierarchy holds the
    // old state until PropagateActivation writes it.
    bool after = active && (!parent || parent->inHierarchy) && owningScene != nullptr;
    if (before != after) PropagateActivation(after);
}

void GameObject::SetActiveFlagQuietly(bool value) {
    active = value;
    inHierarchy = value && !destroyed && (!parent || parent->inHierarchy);
}

// Runs the component hooks of this subtree for a change of active-in-hierarchy. Called for
// the object whose change it is; children that are off by their own flag did not change.
void GameObject::PropagateActivation(bool becameActive) {
    inHierarchy = becameActive;
    // Walked by index with the size read anew, since a hook may attach a component and move the
    // vector's storage.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsDestroyed()) continue;
        if (owningScene) owningScene->OnActivationChanged(c, becameActive);
        if (becameActive) c->OnObjectActivated();
        else c->OnObjectDeactivated();
    }
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->active) children[i]->PropagateActivation(becameActive);
}

GameObject& GameObject::AddChild(const std::string& childName) {
    auto child = std::make_unique<GameObject>(childName, owningScene);
    child->parent = this;
    child->inHierarchy = inHierarchy;
    children.push_back(std::move(child));
    return *children.back();
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < int(children.size()) ? children[index].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent ? parent->children : owningScene->Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent) return;
    Vec3 world = transform.position();
    bool before = activeInHierarchy();
    auto& from = parent ? parent->children : owningScene->RootsMutable();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Takes ownership before the erase; erasing an entry that still owned this object would delete
    // it in the middle of its own call.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent = newParent;
    auto& to = parent ? parent->children : owningScene->RootsMutable();
    to.push_back(std::move(self));
    if (keepWorldPosition) transform.SetPosition(world);
    bool after = active && !destroyed && (!parent || parent->inHierarchy) && owningScene != nullptr;
    if (before != after) PropagateActivation(after);
}

GameObject* GameObject::FindPath(const std::string& path) {
    GameObject* node = this;
    size_t start = 0;
    // For "A/B" the first pass finds A and moves start to 2; the second sees no slash, looks for B
    // and ends. A trailing slash, as in "A/", asks for a child with an empty name.
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (auto& ch : node->children)
            if (ch->name == part && !ch->destroyed) { next = ch.get(); break; }
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) return FindPath(nameOrPath);
    for (auto& ch : children) {
        if (ch->destroyed) continue;
        if (ch->name == nameOrPath) return ch.get();
        // Searches below this child before its next sibling, so a deeper match in an earlier
        // branch wins; inactive objects count too.
        if (GameObject* found = ch->Find(nameOrPath)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject = this;
    Component* raw = c.get();
    components.push_back(std::move(c));
    lookups.clear();
    if (owningScene) owningScene->OnComponentAttached(raw);
}

void GameObject::DestroyComponent(Component* c) {
    if (!c || c->destroyed) return;
    // Runs before the mark, because IsActiveAndEnabled is false for a destroyed component and the
    // deactivation hook would be missed.
    if (c->IsActiveAndEnabled()) c->OnObjectDeactivated();
    c->destroyed = true;
    lookups.clear();
    if (owningScene) owningScene->OnComponentDestroyed(c);
}

void GameObject::MarkDestroyed() {
    for (auto& ch : children) ch->MarkDestroyed();
    for (auto& c : components) {
        if (c->destroyed) continue;
        c->destroyed = true;
        if (owningScene) owningScene->OnComponentDestroyed(c.get());
    }
    lookups.clear();
    destroyed = true;
    inHierarchy = false;
}

}  // namespace mr
