#pragma once
// A scene that shows the painter at work: a tilemap, sprites in sorting
// order, a dissolving item at 0.5, texts, a filled bar, a nine-slice panel and
// a button that logs and beeps when tapped.
#include "engine/scene/Scene.h"

namespace mr {

class VisualTestScene {
public:
    static constexpr const char* kName = "visual-test";            // its name on the command line
    static constexpr const char* kClickedLine = "visual test button clicked";   // logged on a tap

    // Registers the scene's builder with the scene manager.
    static void Register();
    // Builds the scene's objects.
    static void Build(Scene& scene);
};

}  // namespace mr
