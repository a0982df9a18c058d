#include "scenes/GameAssets.h"

#include "engine/Aside.h"
#include "art/HintPainter.h"

namespace mr {

SpriteLibrary& GameAssets::SpriteStore() {
    static SpriteLibrary sprites;
    return sprites;
}

SoundLibrary& GameAssets::SoundStore() {
    static SoundLibrary sounds;
    return sounds;
}

const SpriteLibrary& GameAssets::Sprites() {
    SpriteStore().DrawRest();
    return SpriteStore();
}

const SpriteLibrary& GameAssets::LoadingSprites() {
    SpriteStore().DrawPart(0);
    return SpriteStore();
}

std::future<void> GameAssets::DrawLoadingSpritesAside() {
    return RunAside([] { SpriteStore().DrawPart(0); });
}

ImagePtr GameAssets::HintPicture(const std::string& name) {
    for (int n = 0; n < HintPainter::kCount; ++n)
        if (name == SpriteLibrary::HintName(n)) SpriteStore().DrawPart(SpriteLibrary::HintPart(n));
    return SpriteStore().Get(name);
}

const SoundLibrary& GameAssets::Sounds() {
    SoundStore().MakeRest();
    return SoundStore();
}

std::vector<SceneBuild::Step> GameAssets::Steps() {
    std::vector<SceneBuild::Step> steps;
    for (int n = 0; n < SpriteLibrary::PartCount(); ++n)
        if (!SpriteStore().HasPart(n)) steps.push_back([n](Scene&) { SpriteStore().DrawPart(n); });
    for (int n = 0; n < SoundLibrary::PartCount(); ++n)
        if (!SoundStore().HasPart(n)) steps.push_back([n](Scene&) { SoundStore().MakePart(n); });
    return steps;
}

}  // namespace mr
