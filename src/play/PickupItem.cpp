#include "play/PickupItem.h"

#include "core/EventManager.h"
#include "platform/Collider2D.h"
#include "platform/Scene.h"

namespace mr {

void PickupItem::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject->tag != "Player") return;
    gameObject->scene()->Destroy(gameObject);
    EventManager::instance->NewPointsLevel(45);
}

}  // namespace mr
