#pragma once
// Turns the joystick's raw steering vector into one of the four axis
// directions every frame and hands it to the car's mover.
#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace mr {

class MazeMover;

class MovementCar : public Cloneable<MovementCar, Behaviour> {
public:
    Vec2 newDir;                  // the steering request (joystick vector, or the start position)

protected:
    void Start() override;        // finds the mover on the same object
    void Update() override;       // the steering step

private:
    MazeMover* mazeMover = nullptr;   // the mover on the same object
};

}  // namespace mr
