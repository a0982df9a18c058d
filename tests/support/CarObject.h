#pragma once
// A car object built as the game builds its cars, for tests of the records and the garage.
#include <string>

#include "engine/scene/GameObject.h"

namespace mr::test {

// Gives `car` `variants` colour variants, each with windows (normal shown, darkened hidden) and a hidden
// spoiler; variant 0 is shown.
inline void AddColorVariants(GameObject& car, int variants) {
    for (int c = 0; c < variants; ++c) {
        GameObject& variant = car.AddChild("Color" + std::to_string(c));
        GameObject& windows = variant.AddChild("Windows");
        windows.AddChild("Normal");
        windows.AddChild("Darkened").SetActive(false);
        variant.AddChild("Spoiler").SetActive(false);
        variant.SetActive(c == 0);
    }
}

}  // namespace mr::test
