/*
 * Destroys its own object and adds 45 points when something tagged Player enters its trigger.
 */
#include "play/PickupItem.h"

#include "core/EventManager.h"
#include "engine/Collider2D.h"
#include "engine/Scene.h"

namespace mr {

void PickupItem::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject->tag != "Player") return;
    gameObject->scene()->Destroy(gameObject);
    EventManager::instance->NewPointsLevel(45);
}

}  // namespace mr
