#include "autopilot/Finger.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"

namespace mr {

namespace {
// True when `hit` is `object` or lies inside it (a label on a button).
bool Within(const GameObject* hit, const GameObject* object) {
    for (const GameObject* o = hit; o; o = o->parent)
        if (o == object) return true;
    return false;
}
}  // namespace

bool Finger::Tap(Scene& scene, GameObject* object) {
    if (busy() || !object || !object->activeInHierarchy() || !object->GetComponent<RectTransform>()) return false;
    const Vec2 centre = object->GetComponent<RectTransform>()->ScreenCentre();
    // Only what can be seen and touched: a button under a covering panel waits.
    if (!Within(PointerRouter::HitTest(scene, centre), object)) return false;
    return TapAt(scene, centre);
}

bool Finger::TapAt(Scene& scene, Vec2 screen) {
    if (busy()) return false;
    scene.pointers().Press(kPointer, screen);
    at = screen;
    framesLeft = holdFrames;
    return true;
}

void Finger::Step(Scene& scene) {
    if (framesLeft <= 0) return;
    if (--framesLeft == 0) scene.pointers().Release(kPointer, at);
}

}  // namespace mr
