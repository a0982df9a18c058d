#pragma once
// Where the car is headed next and why.
#include <vector>

#include "autopilot/GridCell.h"

namespace mr {

struct Errand {
    // What the car goes for.
    enum class Kind { None, Flag, Clock, Fuel, Part, Smoke, Parking, Explore };

    Kind kind = Kind::None;          // the purpose
    std::vector<GridCell> goals;     // any of these cells will do
};

}  // namespace mr
