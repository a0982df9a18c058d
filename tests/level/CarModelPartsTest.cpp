// A car model's parts: the colour asked for alone, none for a colour the model lacks, and the spoiler
// and windows on every colour.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/CarObject.h"

namespace mr::test {
namespace {

// Builds a car with three colours, indices 0 to 2, and checks that Body gives null on either side
// of that range while ShownColor follows ShowColor, falling to -1 once an index without a variant
// is asked for.
TEST(CarModelParts, AColourTheModelLacksHasNoBodyAndLeavesNoneShown) {
    Scene scene("Main");
    CarModelParts& car = AddColorVariants(scene.CreateObject("Car"), 3);
    for (int color : {-1, 3, 99}) EXPECT_EQ(car.Body(color), nullptr) << color;
    EXPECT_EQ(car.Body(0), car.variants[0].body);
    EXPECT_EQ(car.Body(2), car.variants[2].body);
    EXPECT_EQ(car.ShownColor(), 0) << "as built";
    car.ShowColor(2);
    EXPECT_EQ(car.ShownColor(), 2);
    car.ShowColor(3);
    EXPECT_EQ(car.ShownColor(), -1) << "no colour 3: none shown";
}

TEST(CarModelParts, DressShowsOneColourAndTheFittingsOnEvery) {
    Scene scene("Main");
    CarModelParts& car = AddColorVariants(scene.CreateObject("Car"), 3);
    // Index 1 has a neighbour on both sides, so a body left shown before or after it would be
    // noticed.
    car.Dress(1, true, true);
    for (int c = 0; c < car.ColorCount(); ++c) {
        const CarModelParts::Variant& v = car.variants[size_t(c)];
        EXPECT_EQ(v.body->activeSelf(), c == 1) << c;
        EXPECT_TRUE(v.spoiler->activeSelf()) << c;
        EXPECT_TRUE(v.darkWindows->activeSelf()) << c;
        EXPECT_FALSE(v.normalWindows->activeSelf()) << c;
    }
    // Dressing again has to undo the first call on the two hidden colours as well as on the one
    // shown.
    car.Dress(0, false, false);
    for (const CarModelParts::Variant& v : car.variants) {
        EXPECT_FALSE(v.spoiler->activeSelf());
        EXPECT_FALSE(v.darkWindows->activeSelf());
        EXPECT_TRUE(v.normalWindows->activeSelf());
    }
}

}  // namespace
}  // namespace mr::test
