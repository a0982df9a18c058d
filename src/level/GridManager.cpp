/*
 * Allocates zeroed columns, treating a negative size as empty while width and height keep the
 * values given.
 */
#include "level/GridManager.h"

namespace mr {

GridManager::GridManager(int32_t width_, int32_t height_)
    : width(width_), height(height_),
      gridArray(std::size_t(width_ > 0 ? width_ : 0), std::vector<int32_t>(std::size_t(height_ > 0 ? height_ : 0), 0)) {}

}  // namespace mr
