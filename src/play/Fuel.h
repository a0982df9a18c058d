#pragma once
// A jerry can item that reacts to the car itself: gone, with 45 points at once.
#include "play/PickupItem.h"

namespace mr {

class Fuel : public Cloneable<Fuel, PickupItem> {};

}  // namespace mr
