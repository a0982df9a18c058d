#pragma once
// A behaviour whose handlers run whatever a test gives it.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace mr::test {

class Scripted : public Cloneable<Scripted, Behaviour> {
public:
    std::function<void(Scripted&)> onAwake;    // run by Awake
    std::function<void(Scripted&)> onStart;    // run by Start
    std::function<void(Scripted&)> onUpdate;   // run by Update
    std::function<void(Scripted&)> onLate;     // run by LateUpdate

    void Awake() override { Run(onAwake); }
    void Start() override { Run(onStart); }
    void Update() override { Run(onUpdate); }
    void LateUpdate() override { Run(onLate); }

private:
    void Run(const std::function<void(Scripted&)>& fn) {
        if (fn) fn(*this);
    }
};

}  // namespace mr::test
