/*
 * Reduces the raw steering vector to one axis and hands it to the mover, once per frame whichever
 * Update comes first.
 */
#include "play/MovementCar.h"

#include <cmath>

#include "engine/platform/Time.h"
#include "play/MazeMover.h"

namespace mr {

void MovementCar::Start() { mazeMover = gameObject->GetComponent<MazeMover>(); }

void MovementCar::Update() { SteerThisFrame(); }

void MovementCar::SteerThisFrame() {
    if (steeredFrame == Time::frameCount) return;
    steeredFrame = Time::frameCount;
    // The mover may call this before Start has run.
    if (!mazeMover) mazeMover = gameObject->GetComponent<MazeMover>();
    if (Vec2::Distance(gameObject->transform.position().xy(), newDir) < 0.05f) return;
    // The larger component wins; on equal magnitudes the horizontal one stays.
    if (std::fabs(newDir.x) < std::fabs(newDir.y)) newDir.x = 0;
    else newDir.y = 0;
    // A request of (0.3, 0.8) arrives here as (0, 0.8) and leaves as (0, 1).
    if (mazeMover) mazeMover->SetDesiredDirection(newDir.Normalized());
}

}  // namespace mr
