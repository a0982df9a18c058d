/*
 * Builds the hidden road props and items on waking, so later use needs only switching them on and
 * off. Road props go into their own chapter's list; items go both into the pool of their kind and
 * into the common list.
 */
#include "level/PoolManager.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

namespace mr {

void PoolManager::Awake() {
    InitializePooled();
}

// Appends without clearing, so a second call would add another full set to the lists.
void PoolManager::InitializePooled() {
    Scene* scene = gameObject ? gameObject->scene() : nullptr;
    if (!scene) return;
    // Taken by reference, since a copy would lose the props pushed into it.
    for (ChapterProps& chapter : chapterProps) {
        for (int i = 0; i < countRoadProps; ++i) {
            int r = Random::Range(0, int(chapter.roadItemsPrefabs.size()));
            if (chapter.roadItemsPrefabs.empty()) continue;
            GameObject& prop = scene->Instantiate(*chapter.roadItemsPrefabs[size_t(r)], nullptr);
            prop.SetActive(true);
            prop.SetParent(chapter.roadPropsParent);
            chapter.roadProps.push_back(&prop);
            prop.SetActive(false);
        }
    }
    // The call order fixes the order of items: with countItems 5 and both templates set, fuels
    // take indices 0 to 4 and flags 5 to 9.
    InstanceObject(fuelsPool, fuelPrefab);
    InstanceObject(flagsPool, flagPrefab);
    InstanceObject(clocksPool, clockPrefab);
    InstanceObject(rudderPool, rudderPrefab);
    InstanceObject(carburetorPool, carburetorPrefab);
    InstanceObject(rearViewMirrorPool, rearViewMirrorPrefab);
}

void PoolManager::InstanceObject(std::vector<ItemCollect*>& _itemCollects, ItemCollect* _prefab) {
    // A kind without a template leaves its pool empty, and later kinds move forward in items.
    if (!_prefab || !_prefab->gameObject) return;
    Scene* scene = gameObject->scene();
    for (int i = 0; i < countItems; ++i) {
        GameObject& clone = scene->Instantiate(*_prefab->gameObject, nullptr);
        clone.SetActive(true);
        clone.SetParent(itemParent);
        ItemCollect* item = clone.GetComponent<ItemCollect>();
        // A copied renderer pointer would still name the template's; take the clone's own.
        item->spriteRenderer = clone.GetComponentInChildren<SpriteRenderer>(true);
        _itemCollects.push_back(item);
        items.push_back(item);
        clone.SetActive(false);
    }
}

}  // namespace mr
