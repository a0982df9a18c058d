#include "scenes/GameAssets.h"

namespace mr {

const SpriteLibrary& GameAssets::Sprites() {
    static const SpriteLibrary sprites = SpriteLibrary::Build();
    return sprites;
}

const SoundLibrary& GameAssets::Sounds() {
    static const SoundLibrary sounds = SoundLibrary::Build();
    return sounds;
}

}  // namespace mr
