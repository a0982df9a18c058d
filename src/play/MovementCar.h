#pragma once
// Turns the joystick's raw steering vector into one of the four axis
// directions every frame and hands it to the car's mover.
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class MazeMover;

class MovementCar : public Cloneable<MovementCar, Behaviour> {
public:
    Vec2 newDir;                  // the steering request (joystick vector, or the start position)

    // The steering step, at most once per frame; the mover calls it before it moves,
    // so a request always reaches the mover in the frame it was made.
    void SteerThisFrame();

protected:
    void Start() override;        // finds the mover on the same object
    void Update() override;       // the steering step (unless the mover has run it already)

private:
    MazeMover* mazeMover = nullptr;   // the mover on the same object
    long steeredFrame = -1;           // the frame whose steering step has run
};

}  // namespace mr
