#include "garage/CarGarageHelper.h"

#include "garage/CustomizationManager.h"
#include "engine/platform/Time.h"

namespace mr {

namespace {
constexpr float slideAside = 1.5f;   // how far a customized car moves aside
constexpr float slideSpeed = 4;      // world units per second
}  // namespace

void CarGarageHelper::Start() {
    const float x = gameObject->transform.localPosition.x;
    lastPosCurrentCar = Vec2(x, 0);
    startCustomPosCurrentCar = Vec2(x + slideAside, 0);
}

// The points are the car's places within the carousel, so they are applied to its local position:
// the car keeps its slot wherever the carousel stands.
void CarGarageHelper::Update() {
    if (customization->scrollStatus) return;
    Transform& t = gameObject->transform;
    const Vec2 to = startCustomCurrentCar ? startCustomPosCurrentCar : lastPosCurrentCar;
    const Vec2 moved = Vec2::MoveTowards(t.localPosition.xy(), to, slideSpeed * Time::deltaTime);
    t.localPosition = Vec3(moved.x, moved.y, 0);
}

}  // namespace mr
