#include "play/CameraController.h"

namespace mr {

float CameraController::Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

void CameraController::LateUpdate() {
    if (!currentPlayer) return;
    const Vec3 car = currentPlayer->transform.position();
    gameObject->transform.SetPosition({Clamp(car.x, MinX, MaxX), Clamp(car.y, MinY, MaxY), 0});
}

}  // namespace mr
