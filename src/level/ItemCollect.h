#pragma once
// A collectible item on the road; it dissolves when the car collects it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/draw/SpriteRenderer.h"

namespace mr {

class ItemCollect : public Cloneable<ItemCollect, Behaviour> {
public:
    SpriteRenderer* spriteRenderer = nullptr;   // the item's renderer; the dissolve writes its material
    float dissolveAmount = 0;                   // current dissolve, 0 visible to 1 gone
    bool collisionPlayerCar = false;            // collected and dissolving

    // The fade over one second of scaled time; run it on the car's behaviour.
    Routine DissolveSprite(bool _status);
};

}  // namespace mr
