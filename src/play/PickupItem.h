#pragma once
// An item that reacts to the car itself: touched by the car, it is gone with 45 points at once.
#include "engine/Behaviour.h"

namespace mr {

class PickupItem : public Behaviour {
protected:
    void OnTriggerEnter2D(Collider2D& other) override;   // the car destroys it and scores
};

}  // namespace mr
