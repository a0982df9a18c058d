#pragma once
// The on-screen joystick: presses and drags on its background become the
// steering vector of the current car; it also owns the flag that lets the car move.
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class LevelManager;
class MovementCar;
class UIImage;

class JoystickHelper : public Cloneable<JoystickHelper, Behaviour>, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    MovementCar* movementCar = nullptr;   // the car to steer, replaced at every level start
    UIImage* joystickBG = nullptr;        // the background; its rectangle frames the pointer
    UIImage* joystick = nullptr;          // the handle
    LevelManager* levelManager = nullptr; // the run: the joystick steers only while it is in play

private:
    Vec2 inputVector;                     // the last steering vector, length at most 1

public:
    bool movementStatus = false;          // true while the car may move

    void OnPointerDown(PointerEventData& e) override;   // a press steers like a drag
    void OnDrag(PointerEventData& e) override;          // steers toward the pointer
    void OnPointerUp(PointerEventData& e) override;     // centres the handle; the car drives on

private:
    void Steer(const PointerEventData& e);   // the drag step shared by press and drag
    void ShowHandle();                       // puts the handle in one of four positions
};

}  // namespace mr
