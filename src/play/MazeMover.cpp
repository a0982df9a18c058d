/*
 * Drives the car by grid points: each frame it takes the steering, picks a new target once the car
 * stands exactly on the old one, moves toward it and measures the distance covered. The asked
 * direction stays in force until another is accepted, while an oil slide overrides it. A wall or
 * an arrow ahead turns the target back into the car's own position, and that is how the car stops.
 */
#include "play/MazeMover.h"

#include <cmath>

#include "core/SoundManager.h"
#include "play/LevelManager.h"
#include "engine/scene/Component.h"
#include "engine/draw/Tilemap.h"
#include "engine/platform/Time.h"
#include "play/JoystickHelper.h"
#include "play/MovementCar.h"
#include "play/OilPatches.h"
#include "play/OneWayRoad.h"

namespace mr {

bool MazeMover::InPlay() const { return levelManager->statusCurrentLevel == StatusCurrentLevel::process; }

// With the target on the car itself, the first update sees an arrival and picks a way.
void MazeMover::Start() {
    targetPos = CarPosition();
    currentPos = CarPosition();
}

void MazeMover::Update() {
    // Steering first, whichever of the two behaviours the frame reaches first.
    MovementCar* steering = gameObject->GetComponent<MovementCar>();
    if (steering && steering->IsActiveAndEnabled()) steering->SteerThisFrame();
    UpdateTargetPosition();
    MoveToTargetPosition();
    MeasureCarSpeed();
}

void MazeMover::SetDesiredDirection(Vec2 direction) {
    // Tested from the target, not from the car, so a turn asked for between cells applies to the
    // cell being reached: with target (4, 2), asking (0, 1) tests (4, 3). A refusal keeps the old
    // direction.
    if (!IsRoadTileEmpty(targetPos + direction)) return;
    if (!ArrowsAllow(targetPos, direction)) {
        oneWay->Refused(targetPos, direction);
        return;
    }
    desiredDirection = direction;
}

void MazeMover::UpdateTargetPosition() {
    if (Vec2::Distance(CarPosition(), targetPos) > 0) return;
    const Vec2 from = targetPos;
    // Read before NextWay, which may count the last slide step down to 0.
    const bool sliding = slideSteps > 0;
    const Vec2 d = NextWay();
    if (d.x != 0 || d.y != 0) {
        float angle = d.x > 0 ? -90.f : d.x < 0 ? 90.f : d.y > 0 ? 0.f : 180.f;
        gameObject->transform.SetEulerAngles({0, 0, angle});
    }
    targetPos = FloorPosition(targetPos + d);
    if (!IsRoadTileEmpty(targetPos)) {
        targetPos = CarPosition();
    } else if (!ArrowsAllow(from, d)) {
        oneWay->Refused(from, d);
        targetPos = CarPosition();
    }
    if (targetPos == from) slideSteps = 0;   // a wall ends a slide: from a stand the car steers again
    else if (sliding && desiredDirection != d && (desiredDirection.x != 0 || desiredDirection.y != 0))
        oil->SlidPast(from, desiredDirection);
    // A car held in place keeps its target, so a cell is not announced again each frame.
    if (oneWay && targetPos != from) oneWay->Entering(targetPos);
    // Reaching another patch during a slide starts the count afresh.
    if (oil && targetPos != from && oil->Entering(targetPos)) {
        slideSteps = OilPatches::kSlideSteps;
        slideWay = d;
    }
}

// Driving right onto a patch at (5, 2) sets 2 steps: they lead to (6, 2) and (7, 2), where the
// asked direction counts again.
Vec2 MazeMover::NextWay() {
    if (slideSteps <= 0) return desiredDirection;
    --slideSteps;
    return slideWay;
}

void MazeMover::MoveToTargetPosition() {
    const Vec2 pos = CarPosition();
    const float distance = Vec2::Distance(pos, targetPos);
    JoystickHelper* joystick = joystickHelper;
    if (distance > 0 && joystick && joystick->movementStatus && InPlay()) {
        Vec2 next = Vec2::MoveTowards(pos, targetPos, Speed * Time::deltaTime);
        gameObject->transform.SetPosition({next.x, next.y, 0});
        return;
    }
    if (joystick) joystick->movementStatus = false;
    // The snap makes the distance exactly 0, which UpdateTargetPosition waits for.
    if (distance < tileDistanceTolerance) gameObject->transform.SetPosition({targetPos.x, targetPos.y, 0});
}

void MazeMover::MeasureCarSpeed() {
    const Vec2 pos = CarPosition();
    // With time held still the car cannot move: it counts as standing.
    velocity = Time::deltaTime > 0 ? (pos - currentPos) / Time::deltaTime : Vec2{};
    SoundManager* sound = soundManager;
    if (sound && !sound->clips.empty() && sound->clips[0])
        sound->clips[0]->volume = velocity.SqrMagnitude() < 1e-10f ? 0.2f : 0.5f;
    // Kept for the next frame's difference, so this must run after the move.
    currentPos = pos;
}

bool MazeMover::IsRoadTileEmpty(Vec2 point) const { return InPlay() && !GetTileAt(point); }

bool MazeMover::ArrowsAllow(Vec2 from, Vec2 step) const { return !oneWay || oneWay->Allows(from, step); }

TilePtr MazeMover::GetTileAt(Vec2 point) const {
    Tilemap* walls = levelManager ? levelManager->wallMap : nullptr;
    if (!walls || !Component::IsAlive(walls) || (walls->gameObject && walls->gameObject->IsDestroyed())) return nullptr;
    return walls->GetTile(walls->WorldToCell({point.x, point.y, 0}));
}

Vec2 MazeMover::FloorPosition(Vec2 point) { return {std::floor(point.x), std::floor(point.y)}; }

Vec2 MazeMover::CarPosition() const { return gameObject->transform.position().xy(); }

}  // namespace mr
