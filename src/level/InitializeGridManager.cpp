/*
 * Builds its grid on construction, so every instance starts with 400 zeros.
 */
#include "level/InitializeGridManager.h"

namespace mr {

InitializeGridManager::InitializeGridManager() : gridManager(20, 20) {}

}  // namespace mr
