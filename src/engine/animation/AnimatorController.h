#pragma once
// The states of an animator and the transitions between them, taken on
// triggers, bools or the end of a state's clip.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace mr {

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;   // may be empty: the state then holds still
    float speed = 1;
};

struct AnimatorCondition {
    enum Kind { Trigger, If, IfNot } kind = Trigger;   // trigger set / bool true / bool false
    std::string parameter;
};

struct AnimatorTransition {
    std::string from;                           // "" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;                   // also wait until the state's clip has played
    float exitTime = 1;                         // normalised time of the exit
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    const AnimatorState* FindState(const std::string& name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace mr
