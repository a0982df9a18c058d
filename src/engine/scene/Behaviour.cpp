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
    if (enabled && !enableCalled && !IsDestroyed() && gameObject->activeInHierarchy()) {
        enableCalled = true;
        OnEnable();
    }
}

void Behaviour::OnObjectDeactivated() {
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
    if (id && gameObject && gameObject->scene()) gameObject->scene()->StopRoutines(this, id);
}

void Behaviour::StopAllCoroutines() {
    if (gameObject && gameObject->scene()) gameObject->scene()->StopRoutines(this);
}

void Behaviour::Invoke(const std::string& operation, float delaySeconds) {
    if (gameObject && gameObject->scene()) gameObject->scene()->AddDelayedCall(this, operation, delaySeconds);
}

void Behaviour::CancelInvoke(const std::string& operation) {
    if (gameObject && gameObject->scene()) gameObject->scene()->CancelDelayedCalls(this, operation);
}

void Behaviour::EnsureOperations() {
    if (operationsListed) return;
    operationsListed = true;
    RegisterOperations();
}

bool Behaviour::CallOperation(const std::string& operation, const OpArg& arg) {
    EnsureOperations();
    auto it = operations.find(operation);
    if (it == operations.end()) return false;
    Operation op = it->second;   // the call may register or replace operations
    op(arg);
    return true;
}

bool Behaviour::HasOperation(const std::string& operation) {
    EnsureOperations();
    return operations.count(operation) > 0;
}

}  // namespace mr
