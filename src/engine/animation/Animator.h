#pragma once
// Plays an animator controller on its object: the current state's clip moves
// properties and makes the calls of its clips' events; triggers and bools choose states.
#include <map>
#include <set>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace mr {

class Animator : public Cloneable<Animator> {
public:
    AnimatorControllerPtr controller;   // states and transitions
    float speed = 1;                    // playback speed
    bool unscaledTime = false;          // run on real time (plays while the game is held still)

    // Sets a trigger; one that no transition can take is dropped at the end of the next step.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name) const;
    // Jumps to a state, its clip from the start.
    void Play(const std::string& state);
    // Name of the current state on the first layer.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& name) const { return GetCurrentStateName() == name; }
    // Seconds played in the current state.
    float stateTime() const { return timeInState; }

    // One animator step of `dt` seconds (before the speed).
    void Step(float dt);

private:
    void EnsureState();
    void EnterState(const std::string& name);
    bool TryTransitions();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void FireEvents(float from, float to);
    void ApplyTracks();

    std::string current;
    unsigned long entries = 0;   // states entered so far, to see a callback moving on
    float timeInState = 0;
    bool freshState = true;   // events at time 0 still to fire
    std::set<std::string> triggers;
    std::map<std::string, bool> bools;
};

}  // namespace mr
