#pragma once
// Holds a 20 x 20 grid; a data type only.
#include "level/GridManager.h"

namespace mr {

class InitializeGridManager {
public:
    GridManager gridManager;   // the 20 x 20 grid

    // Fills `gridManager` with a 20 x 20 grid.
    InitializeGridManager();
};

}  // namespace mr
