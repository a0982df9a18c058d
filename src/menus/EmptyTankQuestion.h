#pragma once
// Asks before a level starts with the driven car's tank empty: the way to the fuel in
// the garage, the level anyway (it opens on "Out of fuel"), or back to the list.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace mr {

class Animator;
class CarRecords;
class ScreenManager;

class EmptyTankQuestion : public Cloneable<EmptyTankQuestion, Behaviour> {
public:
    Animator* panel = nullptr;             // the question, opened and closed by "Open" / "Close"
    const CarRecords* cars = nullptr;      // the driven car's tank
    ScreenManager* screens = nullptr;      // the way to the garage

    // True when the car levels are driven with has no fuel left.
    bool TankEmpty() const;
    // Opens the question; `start` starts the level when the player goes anyway.
    void Ask(std::function<void()> start);
    // The answers.
    void PlayAnyway();
    void GetFuel();
    void Back();

private:
    std::function<void()> pending;         // the level start waiting on the answer
};

}  // namespace mr
