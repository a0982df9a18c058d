/*
 * Removes the item and adds 45 points at once when an object tagged Player touches it.
 */
#include "play/PickupItem.h"

#include "play/LevelManager.h"
#include "engine/contacts/Collider2D.h"
#include "engine/scene/Scene.h"

namespace mr {

void PickupItem::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject->tag != "Player") return;
    gameObject->scene()->Destroy(gameObject);
    levelManager->AddPoints(45);
}

}  // namespace mr
