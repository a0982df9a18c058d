// The game's shared art made part by part: whichever way a part is made (a build step, a hint
// picture painted aside, everything at once), the sprites come out as a library drawn whole.
#include <gtest/gtest.h>

#include "art/HintPainter.h"
#include "art/SpriteLibrary.h"
#include "engine/Scene.h"
#include "scenes/GameAssets.h"

namespace mr {
namespace {

// Every sprite of `made` is the one of `whole`, pixel for pixel, and no name is missing or added.
void ExpectSameSprites(const SpriteLibrary& made, const SpriteLibrary& whole) {
    ASSERT_EQ(made.Names(), whole.Names());
    for (const std::string& name : whole.Names()) {
        ImagePtr a = made.Get(name), b = whole.Get(name);
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(a->width, b->width) << name;
        EXPECT_EQ(a->height, b->height) << name;
        EXPECT_TRUE(a->rgba == b->rgba) << name << " differs";
    }
}

// One hint shown (the rest painted aside meanwhile), half the build steps run, then everything asked for.
TEST(GameAssets, PartsMadeStepByStepAndAsideComeOutAsTheWholeLibrary) {
    GameAssets::LoadingSprites();
    ImagePtr shown = GameAssets::HintPicture(SpriteLibrary::HintName(2));
    std::vector<SceneBuild::Step> steps = GameAssets::Steps();
    ASSERT_FALSE(steps.empty()) << "parts were left to the build";
    Scene scene("build");
    for (size_t i = 0; i < steps.size() / 2; ++i) steps[i](scene);
    const SpriteLibrary& all = GameAssets::Sprites();
    for (int n = 0; n < SpriteLibrary::PartCount(); ++n) EXPECT_TRUE(all.HasPart(n)) << "part " << n;
    GameAssets::Sounds();
    EXPECT_TRUE(GameAssets::Steps().empty()) << "nothing is left to make";
    ExpectSameSprites(all, SpriteLibrary::Build());
    for (int n = 0; n < HintPainter::kCount; ++n)
        EXPECT_EQ(GameAssets::HintPicture(SpriteLibrary::HintName(n)), all.Get(SpriteLibrary::HintName(n)));
    if (shown) {
        EXPECT_EQ(shown, all.Get(SpriteLibrary::HintName(2))) << "a picture once shown stays the one kept";
    }
}

}  // namespace
}  // namespace mr
