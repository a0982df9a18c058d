#include "scenes/GameAssets.h"

#include <atomic>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "art/HintPainter.h"
#include "engine/platform/Time.h"
#include "engine/scene/Aside.h"

namespace mr {

SpriteLibrary& GameAssets::SpriteStore() {
    static SpriteLibrary sprites;
    return sprites;
}

SoundLibrary& GameAssets::SoundStore() {
    static SoundLibrary sounds;
    return sounds;
}

PaintingAside& GameAssets::Aside() {
    static PaintingAside aside;
    return aside;
}

std::unique_ptr<LogoPainter>& GameAssets::LogoInStages() {
    static std::unique_ptr<LogoPainter> painter;
    return painter;
}

bool GameAssets::StageMayBePaintedNow() {
    static long firstAskedIn = -1, paintedIn = -1;
    if (firstAskedIn < 0) firstAskedIn = Time::frameCount;
    if (Time::frameCount == firstAskedIn || Time::frameCount == paintedIn) return false;
    paintedIn = Time::frameCount;
    return true;
}

bool GameAssets::PaintLogoStage() {
    auto& painter = LogoInStages();
    if (!painter) painter = std::make_unique<LogoPainter>();
    if (!StageMayBePaintedNow() || !painter->PaintStage()) return false;
    SpriteStore().PutLogo(painter->Take());
    painter.reset();
    return true;
}

std::unique_ptr<HintPainter>& GameAssets::HintInStages() {
    static std::unique_ptr<HintPainter> painter;
    return painter;
}

bool GameAssets::PaintHintStage(int n) {
    auto& painter = HintInStages();
    if (!painter || painter->hint() != n) painter = std::make_unique<HintPainter>(n);   // another hint: anew
    if (!StageMayBePaintedNow() || !painter->PaintStage()) return false;
    SpriteStore().PutHint(n, painter->Take());
    painter.reset();
    return true;
}

void GameAssets::DrawSpritePart(int n) {
    const int hint = n - SpriteLibrary::HintPart(0);   // the hint pictures' parts follow one another
    if (hint >= 0 && hint < HintPainter::kCount && Aside().hints[size_t(hint)].valid())
        SpriteStore().PutHint(hint, Aside().hints[size_t(hint)].get());
    if (hint >= 0 && HintInStages() && HintInStages()->hint() == hint) {
        SpriteStore().PutHint(hint, HintInStages()->Take());
        HintInStages().reset();
    }
    if (n == SpriteLibrary::LogoPart() && Aside().logo.valid()) SpriteStore().PutLogo(Aside().logo.get());
    if (n == SpriteLibrary::LogoPart() && LogoInStages()) {
        SpriteStore().PutLogo(LogoInStages()->Take());
        LogoInStages().reset();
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
    return RunAside([] {
        SpriteStore().DrawPart(0);
        // Without threads the title is painted a stage a frame once the loading scene shows (see Logo).
        if (kAsideRunsBeside) SpriteStore().DrawPart(SpriteLibrary::LogoPart());
    });
}

ImagePtr GameAssets::Logo() {
    const int part = SpriteLibrary::LogoPart();
    if (kAsideRunsBeside && !SpriteStore().HasPart(part)) {
        if (!Aside().logo.valid()) Aside().logo = RunAside([] { return LogoPainter::Paint(); });
        if (Aside().logo.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    }
    if (!kAsideRunsBeside && !SpriteStore().HasPart(part) && !PaintLogoStage()) return nullptr;
    DrawSpritePart(part);
    return SpriteStore().Get(SpriteLibrary::kLogoName);
}

ImagePtr GameAssets::LogoToStartWith() {
    if (!kAsideRunsBeside && !SpriteStore().HasPart(SpriteLibrary::LogoPart())) return nullptr;
    return Logo();
}

void GameAssets::ReleaseFreedMemory() {
#ifdef __GLIBC__
    // A worker thread's allocator keeps what the painting freed; give it back (glibc keeps it per thread).
    malloc_trim(0);
#endif
}

void GameAssets::PaintHintsAside(int first) {
    if (Aside().painting.valid()) return;
    // One worker paints them in turn, the one asked for first: one at a time keeps the memory low.
    auto promises = std::make_shared<std::vector<std::promise<ImagePtr>>>();
    promises->reserve(HintPainter::kCount);
    std::vector<int> toPaint;
    for (int k = 0; k < HintPainter::kCount; ++k) {
        const int n = (first + k) % HintPainter::kCount;
        if (SpriteStore().HasPart(SpriteLibrary::HintPart(n)) || Aside().hints[size_t(n)].valid()) continue;
        promises->emplace_back();
        Aside().hints[size_t(n)] = promises->back().get_future();
        toPaint.push_back(n);
    }
    std::atomic<bool>& stop = Aside().stop;
    Aside().painting = RunAside([promises, toPaint, &stop] {
        for (size_t i = 0; i < toPaint.size() && !stop; ++i)
            (*promises)[i].set_value(HintPainter::Paint(toPaint[i]));
        ReleaseFreedMemory();
    });
}

void GameAssets::FinishWorkAside() {
    if (Aside().logo.valid()) DrawSpritePart(SpriteLibrary::LogoPart());
    if (!Aside().painting.valid()) return;
    Aside().Stop();
    // The pictures painted are kept; those the stop left unpainted are painted when next asked for.
    for (int n = 0; n < HintPainter::kCount; ++n) {
        auto& aside = Aside().hints[size_t(n)];
        if (!aside.valid()) continue;
        try {   // taking the picture leaves the future empty, so an unpainted one is asked for again
            SpriteStore().PutHint(n, aside.get());
        } catch (const std::future_error&) {
        }
    }
}

ImagePtr GameAssets::HintPicture(const std::string& name) {
    for (int n = 0; n < HintPainter::kCount; ++n) {
        if (name != SpriteLibrary::HintName(n)) continue;
        // Where work runs beside the game, every hint picture is painted aside once the first is asked
        // for, and each shows once it is ready (the first frame does not wait for it).
        if (kAsideRunsBeside && !SpriteStore().HasPart(SpriteLibrary::HintPart(n))) {
            PaintHintsAside(n);
            if (Aside().hints[size_t(n)].wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        }
        // Without threads it is painted a stage a frame (see StageMayBePaintedNow).
        if (!kAsideRunsBeside && !SpriteStore().HasPart(SpriteLibrary::HintPart(n)) && !PaintHintStage(n))
            return nullptr;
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
