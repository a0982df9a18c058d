#pragma once
// A behaviour: game code attached to a scene object, called by the scene at
// fixed moments (creation, enable, start, frame, late frame, contacts).
#include <map>
#include <string>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Operation.h"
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

    // Calls the named operation after `delaySeconds` of scaled time.
    void Invoke(const std::string& operation, float delaySeconds);
    // Drops pending delayed calls of this behaviour (all, or those of one name).
    void CancelInvoke(const std::string& operation = "");

    // Calls a named operation of this behaviour; false when it has none of that name.
    bool CallOperation(const std::string& operation, const OpArg& arg = {});
    // Whether this behaviour has an operation of that name.
    bool HasOperation(const std::string& operation);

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

protected:
    // Behaviours list their named operations here (called once, on first use).
    virtual void RegisterOperations() {}
    // Registers `fn` under `name`.
    template <class T>
    void Register(const std::string& name, void (T::*fn)()) {
        T* self = static_cast<T*>(this);
        operations[name] = [self, fn](const OpArg&) { (self->*fn)(); };
    }
    template <class T, class A>
    void Register(const std::string& name, void (T::*fn)(A)) {
        T* self = static_cast<T*>(this);
        operations[name] = [self, fn](const OpArg& a) {
            using Plain = std::remove_cvref_t<A>;
            if constexpr (std::is_same_v<Plain, std::string>) (self->*fn)(ArgString(a));
            else if constexpr (std::is_floating_point_v<Plain>) (self->*fn)(Plain(ArgFloat(a)));
            else (self->*fn)(Plain(ArgInt(a)));
        };
    }

private:
    void EnsureOperations();
    bool hasAwoken = false;
    bool hasStarted = false;
    bool enableCalled = false;
    bool operationsListed = false;
    std::map<std::string, Operation> operations;
};

}  // namespace mr
