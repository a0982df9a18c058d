/*
 * Makes the scene's sound holder reachable through the static instance on Awake.
 */
#include "core/SoundManager.h"

namespace mr {

void SoundManager::Awake() { RegisterInstance(instance, this); }

}  // namespace mr
