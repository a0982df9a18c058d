#pragma once
// A car object built as the game builds its cars, for tests of the records and the garage.
#include <string>

#include "engine/scene/GameObject.h"
#include "level/CarModelParts.h"

namespace mr::test {

// Gives `car` `variants` colour variants, each with windows (normal shown, darkened hidden) and a hidden
// spoiler, and the CarModelParts that holds them; variant 0 is shown.
inline CarModelParts& AddColorVariants(GameObject& car, int variants) {
    CarModelParts& model = car.AddComponent<CarModelParts>();
    for (int c = 0; c < variants; ++c) {
        GameObject& variant = car.AddChild("Color" + std::to_string(c));
        GameObject& windows = variant.AddChild("Windows");
        GameObject& normal = windows.AddChild("Normal");
        GameObject& dark = windows.AddChild("Darkened");
        dark.SetActive(false);
        GameObject& spoiler = variant.AddChild("Spoiler");
        spoiler.SetActive(false);
        variant.SetActive(c == 0);
        model.variants.push_back({&variant, &normal, &dark, &spoiler});
    }
    return model;
}

}  // namespace mr::test
