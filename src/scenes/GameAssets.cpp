#include "scenes/GameAssets.h"

#include <chrono>

#include "art/HintPainter.h"
#include "engine/Aside.h"

namespace mr {

SpriteLibrary& GameAssets::SpriteStore() {
    static SpriteLibrary sprites;
    return sprites;
}

SoundLibrary& GameAssets::SoundStore() {
    static SoundLibrary sounds;
    return sounds;
}

std::vector<std::future<ImagePtr>>& GameAssets::HintsAside() {
    static std::vector<std::future<ImagePtr>> hints(HintPainter::kCount);
    return hints;
}

void GameAssets::DrawSpritePart(int n) {
    for (int hint = 0; hint < HintPainter::kCount; ++hint) {
        auto& aside = HintsAside()[size_t(hint)];
        if (n == SpriteLibrary::HintPart(hint) && aside.valid()) SpriteStore().PutHint(hint, aside.get());
    }
    SpriteStore().DrawPart(n);
}

const SpriteLibrary& GameAssets::Sprites() {
    for (int n = 0; n < SpriteLibrary::PartCount(); ++n) DrawSpritePart(n);
    return SpriteStore();
}

const SpriteLibrary& GameAssets::LoadingSprites() {
    SpriteStore().DrawPart(0);
    return SpriteStore();
}

std::future<void> GameAssets::DrawLoadingSpritesAside() {
    return RunAside([] { SpriteStore().DrawPart(0); });
}

void GameAssets::PaintHintsAside() {
    for (int n = 0; n < HintPainter::kCount; ++n)
        if (!SpriteStore().HasPart(SpriteLibrary::HintPart(n)) && !HintsAside()[size_t(n)].valid())
            HintsAside()[size_t(n)] = RunAside([n] { return HintPainter::Paint(n); });
}

ImagePtr GameAssets::HintPicture(const std::string& name) {
    for (int n = 0; n < HintPainter::kCount; ++n) {
        if (name != SpriteLibrary::HintName(n)) continue;
        // Where work runs beside the game, every hint picture is painted aside once the first is asked
        // for, and each shows once it is ready (the first frame does not wait for it).
        if (kAsideRunsBeside && !SpriteStore().HasPart(SpriteLibrary::HintPart(n))) {
            PaintHintsAside();
            if (HintsAside()[size_t(n)].wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        }
        DrawSpritePart(SpriteLibrary::HintPart(n));
    }
    return SpriteStore().Get(name);
}

const SoundLibrary& GameAssets::Sounds() {
    SoundStore().MakeRest();
    return SoundStore();
}

int GameAssets::PartsLeft() {
    int left = 0;
    for (int n = 0; n < SpriteLibrary::PartCount(); ++n) left += SpriteStore().HasPart(n) ? 0 : 1;
    for (int n = 0; n < SoundLibrary::PartCount(); ++n) left += SoundStore().HasPart(n) ? 0 : 1;
    return left;
}

std::vector<SceneBuild::Step> GameAssets::Steps() {
    std::vector<SceneBuild::Step> steps;
    for (int n = 0; n < SpriteLibrary::PartCount(); ++n)
        if (!SpriteStore().HasPart(n)) steps.push_back([n](Scene&) { DrawSpritePart(n); });
    for (int n = 0; n < SoundLibrary::PartCount(); ++n)
        if (!SoundStore().HasPart(n)) steps.push_back([n](Scene&) { SoundStore().MakePart(n); });
    return steps;
}

}  // namespace mr
