#pragma once
// An item that reacts to the car itself: touched by the car, it is gone with 45 points at once.
#include "engine/scene/Behaviour.h"

namespace mr {

class LevelManager;

class PickupItem : public Behaviour {
public:
    LevelManager* levelManager = nullptr;   // the run that counts the points

protected:
    void OnTriggerEnter2D(Collider2D& other) override;   // the car destroys it and scores
};

}  // namespace mr
