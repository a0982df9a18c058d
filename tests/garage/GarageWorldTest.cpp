// The garage's world: its car objects are the level's car models, dressed as the content configures them.
#include <gtest/gtest.h>

#include "art/CarPalette.h"
#include "level/CarModelParts.h"
#include "art/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/draw/SpriteRenderer.h"
#include "scenes/GameContent.h"
#include "scenes/GarageWorld.h"
#include "scenes/LevelLoader.h"

namespace mr::test {
namespace {

// The art, built once for the whole suite.
const SpriteLibrary& Art() {
    // A static inside a function is built on the first call and lives until the program ends, so
    // sprites taken from it outlast each test's scene.
    static const SpriteLibrary art = SpriteLibrary::Build();
    return art;
}

TEST(GarageWorldTest, EachCarShowsItsConfiguredColourSpoilerAndWindows) {
    GameContent content;
    // Three configured cars against the four built below leave the last one without content.
    content.cars.resize(3);
    content.cars[1].currentColor = 2;
    content.cars[1].Spoiler = true;
    content.cars[1].darkenedWindow = true;
    content.cars[2].currentColor = 99;   // no such variant: none shown
    Scene scene("Main");
    GameObject& screen = scene.CreateObject("Garage");
    const GarageWorld::Parts parts = GarageWorld::Build(Art(), content, screen, 4);
    ASSERT_EQ(parts.cars.size(), 4u);
    // The variant expected to show for each car, where -1 means that no variant's body may be
    // active.
    const int shown[] = {0, 2, -1, 0};   // car 3 has no content: as built
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("car " + std::to_string(i));
        const CarModelParts& car = *parts.cars[size_t(i)];
        ASSERT_EQ(car.ColorCount(), int(CarPalette::CarColors(i).size()));
        const bool fitted = i == 1;
        // Each variant has its own spoiler and windows, and all of them must be dressed, hidden
        // ones included, so a change of colour keeps the fittings.
        for (const CarModelParts::Variant& variant : car.variants) {
            EXPECT_EQ(variant.body->activeSelf(), variant.body == car.Body(shown[i]));
            EXPECT_EQ(variant.spoiler->activeSelf(), fitted);
            EXPECT_EQ(variant.normalWindows->activeSelf(), !fitted);
            EXPECT_EQ(variant.darkWindows->activeSelf(), fitted);
        }
    }
}

TEST(GarageWorldTest, GarageCarsDrawAboveTheLevelAndLevelCarsOnTheCarLayer) {
    Scene scene("Main");
    GameObject& screen = scene.CreateObject("Garage");
    const GarageWorld::Parts parts = GarageWorld::Build(Art(), GameContent(), screen, 1);
    CarModelParts& levelCar = LevelLoader::BuildCarModel(Art(), scene.CreateObject("LevelCar"), 0);
    // Both cars are built from model 0 with the same art, so the layer is what must differ between
    // them.
    const std::pair<CarModelParts*, SortingLayer> cases[] = {{parts.cars[0], SortingLayer::Overlay},
                                                        {&levelCar, SortingLayer::Car}};
    for (const auto& [car, layer] : cases) {
        SCOPED_TRACE(car->gameObject->name);
        const CarModelParts::Variant& variant = car->variants[0];
        // Parts that are hidden at first are checked too, since they would otherwise draw on a
        // wrong layer once shown.
        for (GameObject* part : {variant.body, variant.normalWindows, variant.darkWindows, variant.spoiler}) {
            const SpriteRenderer* sprite = part->GetComponent<SpriteRenderer>();
            // This has to stop the test, because the next lines read through the pointer.
            ASSERT_NE(sprite, nullptr) << part->name;
            EXPECT_NE(sprite->sprite, nullptr) << part->name;
            EXPECT_EQ(sprite->sortingLayer, layer) << part->name;
        }
    }
}

}  // namespace
}  // namespace mr::test
