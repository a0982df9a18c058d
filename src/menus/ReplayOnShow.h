#pragma once
// Plays an animator's state from its start each time the object shows (a
// button's few beats of invitation, say), where the animator alone would keep
// the state where it stood when the object was hidden.
#include <string>

#include "engine/scene/Behaviour.h"

namespace mr {

class Animator;

class ReplayOnShow : public Cloneable<ReplayOnShow, Behaviour> {
public:
    Animator* animator = nullptr;   // the animator to replay (on the same object or another)
    std::string state;              // the state played from its start

protected:
    void OnEnable() override;
};

}  // namespace mr
