/*
 * Turns activation of the object and changes of the enabled flag into handler calls, and passes
 * coroutines and delayed calls to the scene. hasAwoken and hasStarted are set once and stay, while
 * enableCalled keeps OnEnable and OnDisable alternating. Each flag changes before its handler
 * runs, so a handler that re-enters cannot run it twice.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace mr {

Behaviour::Behaviour(const Behaviour& o) : Component(o) {}

void Behaviour::OnAttached() {
    if (gameObject && gameObject->activeInHierarchy()) OnObjectActivated();
}

void Behaviour::OnObjectActivated() {
    if (!gameObject->scene() || !gameObject->scene()->live()) return;
    if (!hasAwoken) {
        hasAwoken = true;
        Awake();
    }
    // Tested after Awake, which may have disabled or destroyed this behaviour, switched its object
    // off, or already caused the OnEnable.
    if (enabled && !enableCalled && !IsDestroyed() && gameObject->activeInHierarchy()) {
        enableCalled = true;
        OnEnable();
    }
}

void Behaviour::OnObjectDeactivated() {
    // Done whether or not OnEnable ran, since StartCoroutine asks for an active object but not for
    // an enabled behaviour.
    if (Scene* s = gameObject->scene()) s->StopRoutines(this);
    if (enableCalled) {
        enableCalled = false;
        OnDisable();
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!gameObject || !gameObject->activeInHierarchy() || !hasAwoken) return;
    if (value && !enableCalled) {
        enableCalled = true;
        OnEnable();
    } else if (!value && enableCalled) {
        enableCalled = false;
        OnDisable();
    }
}

void Behaviour::RunStart() {
    if (hasStarted) return;
    hasStarted = true;
    Start();
}

long Behaviour::StartCoroutine(Routine routine) {
    Scene* s = gameObject ? gameObject->scene() : nullptr;
    if (!s || !gameObject->activeInHierarchy() || IsDestroyed()) return 0;
    return s->AddRoutine(this, routine.Release());
}

void Behaviour::StopCoroutine(long id) {
    // An id of 0 is what a refused StartCoroutine returns, so it stops nothing.
    if (id && gameObject && gameObject->scene()) gameObject->scene()->StopRoutines(this, id);
}

void Behaviour::StopAllCoroutines() {
    if (gameObject && gameObject->scene()) gameObject->scene()->StopRoutines(this);
}

void Behaviour::Invoke(std::function<void()> call, float delaySeconds) {
    if (gameObject && gameObject->scene()) gameObject->scene()->AddDelayedCall(this, std::move(call), delaySeconds);
}

void Behaviour::CancelInvoke() {
    if (gameObject && gameObject->scene()) gameObject->scene()->CancelDelayedCalls(this);
}

}  // namespace mr
