#pragma once
// A clock item that reacts to the car itself: gone, with 45 points at once.
#include "platform/Behaviour.h"

namespace mr {

class Clock : public Cloneable<Clock, Behaviour> {
protected:
    void OnTriggerEnter2D(Collider2D& other) override;   // the car destroys it and scores
};

}  // namespace mr
