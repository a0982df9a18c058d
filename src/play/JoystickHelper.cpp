/*
 * Converts a pointer place on the joystick background into a direction for the car and snaps the
 * handle to one of four sides. Press and drag share Steer, which works only while the run is in
 * play; release is handled in every status.
 */
#include "play/JoystickHelper.h"

#include <cmath>

#include "play/LevelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "play/MovementCar.h"

namespace mr {


void JoystickHelper::OnPointerDown(PointerEventData& e) { Steer(e); }

void JoystickHelper::OnDrag(PointerEventData& e) { Steer(e); }

// Only the joystick's own vector and handle are reset; the car's newDir and movementStatus are
// left alone, so it keeps its direction.
void JoystickHelper::OnPointerUp(PointerEventData&) {
    inputVector = {};
    if (joystick)
        if (auto* handle = joystick->gameObject->GetComponent<RectTransform>()) handle->anchoredPosition = {};
}

void JoystickHelper::Steer(const PointerEventData& e) {
    if (levelManager->statusCurrentLevel != StatusCurrentLevel::process) return;
    Vec2 divided;
    RectTransform* frame = joystickBG ? joystickBG->gameObject->GetComponent<RectTransform>() : nullptr;
    Vec2 local;
    if (frame && frame->ScreenPointToLocalPoint(e.position, local)) {
        Rect r = frame->rect();
        if (r.width > 0 && r.height > 0) divided = {local.x / r.width, local.y / r.height};
    }
    // Full deflection comes a third of the frame from its origin: 40 across a width of 200 gives
    // 0.6, while 80 gives 1.2, cut to length 1.
    inputVector = divided * 3;
    if (inputVector.SqrMagnitude() > 1) inputVector = inputVector.Normalized();
    ShowHandle();
    movementStatus = true;
    if (movementCar) movementCar->newDir = inputVector;
}

void JoystickHelper::ShowHandle() {
    RectTransform* handle = joystick ? joystick->gameObject->GetComponent<RectTransform>() : nullptr;
    if (!handle) return;
    const Vec2 v = inputVector;
    // The larger axis wins and a tie goes to the vertical; for (0, 0) the handle stays where it
    // was.
    if (std::fabs(v.x) > std::fabs(v.y)) handle->anchoredPosition = {v.x > 0 ? 37.f : -37.f, 0};
    else if (v.y > 0) handle->anchoredPosition = {0, 37};
    else if (v.y < 0) handle->anchoredPosition = {0, -37};
}

}  // namespace mr
