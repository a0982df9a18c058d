#pragma once
// A behaviour: game code attached to a scene object, called by the scene at
// fixed moments (creation, enable, start, frame, late frame, contacts).
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace mr {

class Collider2D;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o);   // a clone starts fresh: not created, not started

    // Switches the behaviour on or off, running OnEnable / OnDisable as needed.
    void SetEnabled(bool value);

    // Runs the routine's first part now, then resumes it between frames.
    // Refused (returns 0) when the object is not active. Returns the routine's id.
    long StartCoroutine(Routine routine);
    // Ends one routine of this behaviour / all of them.
    void StopCoroutine(long id);
    void StopAllCoroutines();

    // Calls `fn` of this behaviour after `delaySeconds` of scaled time (not once the behaviour is gone).
    template <class T>
    void Invoke(void (T::*fn)(), float delaySeconds) {
        T* self = static_cast<T*>(this);
        Invoke([self, fn] { (self->*fn)(); }, delaySeconds);
    }
    // Makes `call` after `delaySeconds` of scaled time, on behalf of this behaviour (not once it is gone).
    void Invoke(std::function<void()> call, float delaySeconds);
    // Drops this behaviour's pending delayed calls.
    void CancelInvoke();

    // Lifecycle state, for the scene.
    bool awoken() const { return hasAwoken; }
    bool started() const { return hasStarted; }

    // Handlers the scene calls; all optional.
    virtual void Awake() {}          // once, when the object is first active
    virtual void OnEnable() {}       // each time it becomes active and enabled
    virtual void OnDisable() {}      // each time it stops being active and enabled
    virtual void Start() {}          // once, before the first frame step
    virtual void Update() {}         // every frame
    virtual void LateUpdate() {}     // every frame, after all frame steps
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}   // an overlap began
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}    // an overlap ended

    void OnObjectActivated() override;
    void OnObjectDeactivated() override;
    void OnAttached() override;
    // Called by the scene before the first frame step.
    void RunStart();

private:
    bool hasAwoken = false;
    bool hasStarted = false;
    bool enableCalled = false;
};

// A call of `fn` on `target` that does nothing once the target is gone or while it is not active and enabled
// (for the events of an animation on the target's object).
template <class T>
std::function<void()> CallWhileEnabled(T& target, void (T::*fn)()) {
    T* self = &target;
    return [self, fn] {
        if (Component::IsAlive(self) && self->IsActiveAndEnabled()) (self->*fn)();
    };
}

}  // namespace mr
