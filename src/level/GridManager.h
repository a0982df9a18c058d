#pragma once
// A plain width x height grid of whole numbers, all 0; no rule of the game reads it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mr {

class GridManager {
public:
    int32_t width = 0;                                // cells across
    int32_t height = 0;                               // cells up
    std::vector<std::vector<int32_t>> gridArray;      // [x][y], all 0

    // Allocates the grid of `width` x `height` zeros.
    GridManager(int32_t width, int32_t height);
};

}  // namespace mr
