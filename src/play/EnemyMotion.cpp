/*
 * Drives an enemy round its waypoints, one step a frame, while the level status is `process`. The
 * status handler sets the flag that Update tests first; Update moves towards the current waypoint
 * and, once exactly on it, hands over to TurnToNextWaypoint.
 */
#include "play/EnemyMotion.h"

#include <cmath>

#include "core/EventManager.h"
#include "engine/platform/Time.h"

namespace mr {

namespace {
constexpr float degreesPerRadian = 57.29577951308232f;
}  // namespace

void EnemyMotion::Start() {
    eventManager->LevelStatusEvent.Subscribe(this, &EnemyMotion::ChangeLevelStatus);
}

void EnemyMotion::ChangeLevelStatus(StatusCurrentLevel status) {
    if (status == StatusCurrentLevel::process) {
        levelStatusProcess = true;
        return;
    }
    levelStatusProcess = false;
    // A lost run switches the enemy off and on again, restarting what it shows when switched on.
    if (status == StatusCurrentLevel::nullTime || status == StatusCurrentLevel::collisionEnemy)
        gameObject->SetActive(false);
    gameObject->SetActive(true);
}

void EnemyMotion::Update() {
    if (!levelStatusProcess || targets.empty()) return;
    // The hold runs down only while the level is in play, so a pause does not shorten it.
    if (heldSeconds > 0) {
        heldSeconds -= Time::deltaTime;
        return;
    }
    if (indexTarget < 0 || indexTarget >= int(targets.size())) indexTarget = 0;
    const Vec2 pos = gameObject->transform.position().xy();
    const Vec2 waypoint = targets[size_t(indexTarget)]->transform.position().xy();
    // Testing for exactly 0 works because MoveTowards returns the waypoint itself once the step
    // reaches it; the turn then takes the next frame.
    if (Vec2::Distance(pos, waypoint) > 0) {
        Vec2 next = Vec2::MoveTowards(pos, waypoint, speed * Time::deltaTime);
        gameObject->transform.SetPosition({next.x, next.y, 0});
        return;
    }
    TurnToNextWaypoint();
}

void EnemyMotion::TurnToNextWaypoint() {
    if (indexTarget >= int(targets.size()) - 1) indexTarget = 0;
    else ++indexTarget;
    const Vec2 pos = gameObject->transform.position().xy();
    directionMove = targets[size_t(indexTarget)]->transform.position().xy() - pos;
    // A step of 180 units outreaches ordinary waypoint distances, so the result is directionMove
    // itself, and (0, 0) when two successive waypoints coincide.
    const Vec2 up = Vec2::MoveTowards(gameObject->transform.up(), directionMove, 180);
    // An up direction of (0, 0) names no way to face: the enemy keeps its rotation.
    if (up.SqrMagnitude() == 0) return;
    const Vec3 e = gameObject->transform.eulerAngles();
    // Measured from the up axis, counterclockwise: a direction of (1, 0) gives -90 degrees, (-1,
    // 0) gives 90.
    gameObject->transform.SetEulerAngles({e.x, e.y, std::atan2(-up.x, up.y) * degreesPerRadian});
}

}  // namespace mr
