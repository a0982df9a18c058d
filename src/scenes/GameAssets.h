#pragma once
// The game's art and sounds, drawn and synthesized once at start-up and shared
// by every scene (the loading scene, the main scene, the level loader).
#include "art/SoundLibrary.h"
#include "art/SpriteLibrary.h"

namespace mr {

class GameAssets {
public:
    // Every sprite (built on first use).
    static const SpriteLibrary& Sprites();
    // Every sound (built on first use).
    static const SoundLibrary& Sounds();
};

}  // namespace mr
