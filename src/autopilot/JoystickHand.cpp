#include "autopilot/JoystickHand.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"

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

void JoystickHand::Imprecise(float aimRadians, float reachWidths, unsigned long long seed) {
    aimJitter = aimRadians;
    reachJitter = reachWidths;
    shake.seed(seed);
}

void JoystickHand::Steer(Scene& scene, const RectTransform& stick, GridCell direction) {
    const Vec2 centre = stick.ScreenCentre();
    Vec2 aim = direction.Point();
    float widths = reach;
    if (!(direction == GridCell{}) && (aimJitter > 0 || reachJitter > 0)) {
        // A person's thumb lands near the wanted way, never exactly on it.
        std::normal_distribution<float> angle(0, aimJitter);
        std::uniform_real_distribution<float> far(-reachJitter, reachJitter);
        const float a = aimJitter > 0 ? angle(shake) : 0;
        aim = {aim.x * std::cos(a) - aim.y * std::sin(a), aim.x * std::sin(a) + aim.y * std::cos(a)};
        widths = std::max(0.05f, reach + (reachJitter > 0 ? far(shake) : 0));
    }
    const float offset = widths * stick.rect().width * PixelsPerUnit(stick, centre);
    Vec2 target = centre + aim * offset;
    if (!(direction == GridCell{})) {
        // A thumb never holds perfectly still; the tremble stays along the wanted axis.
        wiggle = 1 - wiggle;
        target = target + direction.Point() * float(wiggle);
    }
    if (!down) {
        // A thumb presses only a stick it can reach: nothing may lie over it (an advertisement, a panel).
        bool reachable = false;
        for (const GameObject* o = PointerRouter::HitTest(scene, centre); o && !reachable; o = o->parent)
            reachable = o == stick.gameObject;
        if (!reachable) return;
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
