/*
 * Places the view over the car after the frame's movement, clamped on each axis.
 */
#include "play/CameraController.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

namespace mr {

float CameraController::Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

void CameraController::LateUpdate() {
    if (!currentPlayer) return;
    const Vec3 car = currentPlayer->transform.position();
    const Camera* view = gameObject->GetComponent<Camera>();
    // With topBand 0.2 and a view 10 units high the lift is 1: the car sits 1 below centre, midway
    // in the uncovered part.
    const float lift = view ? topBand * view->UnitsHigh(Screen::width, Screen::height) / 2 : 0;
    gameObject->transform.SetPosition({Clamp(car.x, MinX, MaxX), Clamp(car.y, MinY, MaxY) + lift, 0});
}

}  // namespace mr
