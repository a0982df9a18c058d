/*
 * Raises the dissolve amount by scaled frame time until it reaches 1, then hides the item on the
 * next pass.
 */
#include "level/ItemCollect.h"

#include <algorithm>

#include "engine/platform/Time.h"

namespace mr {

// The flag is shared: a call with false also ends a fade already running, at its next check.
// dissolveAmount is not reset here, so a reused item needs it back at 0 or it hides without
// fading.
Routine ItemCollect::DissolveSprite(bool _status) {
    collisionPlayerCar = _status;
    co_await WaitFrame();
    if (!collisionPlayerCar) co_return;
    co_await WaitSeconds(0.001f);
    while (true) {
        if (dissolveAmount < 1) {
            dissolveAmount = std::clamp(dissolveAmount + Time::deltaTime, 0.f, 1.f);
            if (spriteRenderer) spriteRenderer->material.SetFloat("_DissolveAmount", dissolveAmount);
        } else {
            collisionPlayerCar = false;
            if (gameObject) gameObject->SetActive(false);
        }
        if (!collisionPlayerCar) co_return;
        co_await WaitSeconds(0.001f);
    }
}

}  // namespace mr
