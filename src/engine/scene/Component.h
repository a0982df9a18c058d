#pragma once
// The base of everything attached to a scene object: behaviours, renderers,
// shapes, user-interface elements.
#include <memory>

namespace mr {

class GameObject;

class Component {
public:
    GameObject* gameObject = nullptr;   // the object this is attached to
    bool enabled = true;                // a disabled component takes no part in its system

    Component();
    Component(const Component&);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // A copy for a cloned object (the clone's owner is set by the caller).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // True once Destroy reached this component or its object.
    bool IsDestroyed() const { return destroyed; }
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Whether `c` points to a component that still exists and is not destroyed.
    static bool IsAlive(const Component* c);

    // Called by the object when it becomes active / inactive in the hierarchy.
    virtual void OnObjectActivated() {}
    virtual void OnObjectDeactivated() {}
    // Called once when the object (or the component) is attached in a running scene.
    virtual void OnAttached() {}
    // Place in its scene's attach order (-1 before it is attached).
    long attachOrder() const { return order; }

private:
    friend class GameObject;
    friend class Scene;
    bool destroyed = false;
    long order = -1;
};

// Gives a component type its Clone by copying.
template <class T, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace mr
