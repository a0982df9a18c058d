#pragma once
// A jerry can item that reacts to the car itself: gone, with 45 points at once.
#include "platform/Behaviour.h"

namespace mr {

class Fuel : public Cloneable<Fuel, Behaviour> {
protected:
    void OnTriggerEnter2D(Collider2D& other) override;   // the car destroys it and scores
};

}  // namespace mr
