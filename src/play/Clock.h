#pragma once
// A clock item that reacts to the car itself: gone, with 45 points at once.
#include "play/PickupItem.h"

namespace mr {

class Clock : public Cloneable<Clock, PickupItem> {};

}  // namespace mr
