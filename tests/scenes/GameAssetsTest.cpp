// The game's shared art made part by part: whichever way a part is made (a build step, a hint
// picture painted aside, everything at once), the sprites come out as a library drawn whole.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "art/HintPainter.h"
#include "art/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "scenes/GameAssets.h"

namespace mr {
namespace {

// The ground tile called `name` painted at `size` pixels, or null when `name` is no ground tile.
ImagePtr GroundTileAt(const std::string& name, int size) {
    for (const SpriteLibrary::MazePicture& tile : SpriteLibrary::MazePictures())
        if (tile.name == name) return tile.paint(size);
    return nullptr;
}

// Every sprite of `made` is the one of `whole`, pixel for pixel, and no name is missing or added. A ground
// tile that an earlier main scene of this process repainted at its screen's scale is held to the same tile
// painted at that size.
void ExpectSameSprites(const SpriteLibrary& made, const SpriteLibrary& whole) {
    ASSERT_EQ(made.Names(), whole.Names());
    for (const std::string& name : whole.Names()) {
        ImagePtr a = made.Get(name), b = whole.Get(name);
        ASSERT_TRUE(a && b) << name;
        if (a->width != b->width) {
            if (ImagePtr resized = GroundTileAt(name, a->width)) b = resized;
        }
        EXPECT_EQ(a->width, b->width) << name;
        EXPECT_EQ(a->height, b->height) << name;
        EXPECT_TRUE(a->rgba == b->rgba) << name << " differs";
    }
}

// Each test below holds in whatever state an earlier test of the same process left the shared art; run
// alone (as ctest runs them), each starts from nothing made.

// The loading scene's sprites, drawn aside or at once, are there when asked for.
TEST(GameAssets, TheLoadingSpritesAreDrawnAsideOrAtOnce) {
    GameAssets::DrawLoadingSpritesAside().wait();
    const SpriteLibrary& loading = GameAssets::LoadingSprites();
    EXPECT_TRUE(loading.HasPart(0));
    for (const char* name : {"ui_logo", "ui_panel", "ui_bar"}) EXPECT_NE(loading.Get(name), nullptr) << name;
}

// One hint shown (the others painted aside meanwhile), then every build step run: each part of the art and
// the sounds is made by the steps alone, and the sprites are those of a library drawn whole.
TEST(GameAssets, TheBuildStepsMakeEveryPartWithHintPicturesPaintedAside) {
    ImagePtr shown = GameAssets::HintPicture(SpriteLibrary::HintName(2));
    std::vector<SceneBuild::Step> steps = GameAssets::Steps();
    EXPECT_EQ(int(steps.size()), GameAssets::PartsLeft()) << "one step a part not made";
    Scene scene("build");
    for (const SceneBuild::Step& step : steps) step(scene);
    EXPECT_EQ(GameAssets::PartsLeft(), 0) << "the steps alone make every part";
    EXPECT_TRUE(GameAssets::Steps().empty()) << "nothing is left to make";
    const SpriteLibrary& all = GameAssets::Sprites();
    ExpectSameSprites(all, SpriteLibrary::Build());
    for (int n = 0; n < HintPainter::kCount; ++n)
        EXPECT_EQ(GameAssets::HintPicture(SpriteLibrary::HintName(n)), all.Get(SpriteLibrary::HintName(n)));
    if (shown) {
        EXPECT_EQ(shown, all.Get(SpriteLibrary::HintName(2))) << "a picture once shown stays the one kept";
    }
}

// Work aside stopped early (as when the game ends) keeps the pictures painted; the rest are painted when
// next asked for, and each is still its own.
TEST(GameAssets, HintPicturesStoppedEarlyArePaintedWhenNextAskedFor) {
    GameAssets::HintPicture(SpriteLibrary::HintName(1));
    GameAssets::FinishWorkAside();
    SpriteLibrary whole = SpriteLibrary::Build();
    for (int n = 0; n < HintPainter::kCount; ++n) {
        std::string name = SpriteLibrary::HintName(n);
        ImagePtr picture;
        for (int tries = 0; tries < 20000 && !picture; ++tries) {
            picture = GameAssets::HintPicture(name);
            if (!picture) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(picture, nullptr) << name << " never painted";
        EXPECT_TRUE(picture->rgba == whole.Get(name)->rgba) << name;
    }
    GameAssets::FinishWorkAside();
}

// Asked for everything at once (with hint pictures still being painted aside), every sprite and sound is there.
TEST(GameAssets, EverySpriteAtOnceWhileHintPicturesArePaintedAside) {
    GameAssets::HintPicture(SpriteLibrary::HintName(0));
    const SpriteLibrary& all = GameAssets::Sprites();
    GameAssets::Sounds();
    EXPECT_EQ(GameAssets::PartsLeft(), 0) << "every sprite and sound is made";
    ExpectSameSprites(all, SpriteLibrary::Build());
}

}  // namespace
}  // namespace mr
