#pragma once
// A scene object: a name, a tag, an active flag, a transform, ordered children
// and components looked up by type.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace mr {

class Scene;

class GameObject {
public:
    std::string name;                    // found by name and by path
    std::string tag;                     // recognised by contacts ("Flag", "Player", ...)
    Transform transform{this};           // where it stands
    GameObject* parent = nullptr;        // nullptr for a root object of its scene

    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Its own active flag.
    bool activeSelf() const { return active; }
    // Active and every parent active too.
    bool activeInHierarchy() const { return inHierarchy && owningScene != nullptr; }
    // Switches the object on or off, running the enable/disable handlers of the subtree.
    void SetActive(bool value);

    // Makes a new child at the end of the children.
    GameObject& AddChild(const std::string& childName);
    // Child by index (nullptr when out of range).
    GameObject* GetChild(int index) const;
    int childCount() const { return int(children.size()); }
    // Index among its parent's children.
    int GetSiblingIndex() const;
    // Moves this object under `newParent` (nullptr: to the scene root), keeping its world position.
    void SetParent(GameObject* newParent, bool keepWorldPosition = true);
    // First descendant (depth-first) with this name, or a path "A/B/C" below this object.
    GameObject* Find(const std::string& nameOrPath);
    // Descendant by path "A/B/C" only.
    GameObject* FindPath(const std::string& path);

    // Attaches a new component of type T.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // The first component of type T (nullptr when none). The answer is kept until a component is
    // attached or destroyed: the same lookups come every frame.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                found = t;
                break;
            }
        lookups.push_back({type, found});
        return found;
    }
    // Every component of type T.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // The first component of type T on this object or a descendant (active ones unless asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // The first component of type T on this object or a parent.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }

    Scene* scene() const { return owningScene; }
    bool IsDestroyed() const { return destroyed; }

    // Attaches a component made elsewhere.
    void Attach(std::unique_ptr<Component> c);
    // Destroys a component (kept in memory, out of every system).
    void DestroyComponent(Component* c);

private:
    friend class Scene;
    void PropagateActivation(bool becameActive);
    void MarkDestroyed();
    // Sets the own flag of an object that has no children yet, without handlers (copies).
    void SetActiveFlagQuietly(bool value);

    bool active = true;
    bool inHierarchy = true;   // active and every parent active and nothing destroyed
    bool destroyed = false;
    Scene* owningScene;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    // Answers of GetComponent by type (the component as that type, or nullptr), kept while the
    // components stay as they are.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups;
};

}  // namespace mr
