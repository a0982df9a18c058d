#include "autopilot/JoystickHand.h"

#include "engine/PointerRouter.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace mr {

namespace {
// Screen pixels per local unit of the rectangle (its canvas's scale).
float PixelsPerUnit(const RectTransform& stick, Vec2 centre) {
    Vec2 local;
    if (!stick.ScreenPointToLocalPoint(centre + Vec2{100, 0}, local) || local.x <= 0) return 1;
    Vec2 origin;
    stick.ScreenPointToLocalPoint(centre, origin);
    return 100 / (local.x - origin.x);
}
}  // namespace

void JoystickHand::Steer(Scene& scene, const RectTransform& stick, GridCell direction) {
    const Vec2 centre = stick.ScreenCentre();
    const float offset = reach * stick.rect().width * PixelsPerUnit(stick, centre);
    Vec2 target = centre + direction.Point() * offset;
    if (!(direction == GridCell{})) {
        // A thumb never holds perfectly still; the tremble stays along the wanted axis.
        wiggle = 1 - wiggle;
        target = target + direction.Point() * float(wiggle);
    }
    if (!down) {
        scene.pointers().Press(kPointer, centre);
        down = true;
    }
    scene.pointers().Move(kPointer, target);
    at = target;
}

void JoystickHand::Release(Scene& scene) {
    if (!down) return;
    scene.pointers().Release(kPointer, at);
    down = false;
}

}  // namespace mr
