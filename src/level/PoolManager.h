#pragma once
// The item and road-prop pools (Object Pool): made once at creation, reused by
// switching objects on and off; also the per-chapter decoration settings.
#include <vector>

#include "level/ItemCollect.h"
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/draw/Tile.h"

namespace mr {

class PoolManager : public Cloneable<PoolManager, Behaviour> {
public:
    // One chapter's look: wall repaint, wall decorations and road props.
    struct ChapterProps {
        bool generateChapter = false;                // repaint and decorate the walls at every level start
        int32_t randomCount = 0;                     // a wall cell is decorated unless a draw in [0, randomCount) is 0
        std::vector<TilePtr> wallTiles;              // wall tiles for the repaint
        std::vector<TilePtr> propsTiles;             // wall decoration tiles
        GameObject* wallPropsParent = nullptr;       // not used by any rule
        GameObject* roadPropsParent = nullptr;       // parent of the chapter's road props
        std::vector<GameObject*> roadItemsPrefabs;   // road-prop templates, picked at random
        std::vector<GameObject*> roadProps;          // the chapter's road props, made once
        Vec3 offsetWallProps;                        // not used by any rule
        int32_t countWallsProps = 0;                 // not used by any rule
    };

    int32_t countItems = 0;                          // items made of each kind
    GameObject* itemParent = nullptr;                // parent of all item objects
    int32_t countRoadProps = 0;                      // road props made for each chapter
    std::vector<ItemCollect*> flagsPool;             // flags
    std::vector<ItemCollect*> clocksPool;            // clocks
    std::vector<ItemCollect*> fuelsPool;             // jerry cans
    std::vector<ItemCollect*> carburetorPool;       // carburetors
    std::vector<ItemCollect*> rearViewMirrorPool;    // rear-view mirrors
    std::vector<ItemCollect*> rudderPool;            // rudders
    std::vector<ItemCollect*> items;                 // every item, in the order made
    std::vector<ChapterProps> chapterProps;          // one entry per chapter
    ItemCollect* flagPrefab = nullptr;               // template of a flag
    ItemCollect* clockPrefab = nullptr;              // template of a clock
    ItemCollect* fuelPrefab = nullptr;               // template of a jerry can
    ItemCollect* rudderPrefab = nullptr;             // template of a rudder
    ItemCollect* carburetorPrefab = nullptr;         // template of a carburetor
    ItemCollect* rearViewMirrorPrefab = nullptr;     // template of a rear-view mirror

    // Makes every road prop of every chapter, then the six item pools.
    void InitializePooled();

protected:
    void Awake() override;   // builds the pools

private:
    // Fills one pool with `countItems` hidden clones of `_prefab`.
    void InstanceObject(std::vector<ItemCollect*>& _itemCollects, ItemCollect* _prefab);
};

}  // namespace mr
