#pragma once
// The built-in advertisement's full-screen overlay, drawn above everything.
#include "engine/scene/Scene.h"

namespace mr {

class AdScreen;

class AdOverlay {
public:
    // Builds the overlay's canvas with its service; the service becomes the game's.
    static AdScreen& Build(Scene& scene);
    static constexpr int kOrder = 100;   // canvas order: above every other canvas
};

}  // namespace mr
