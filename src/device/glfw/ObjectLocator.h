#pragma once
// Finds the scene objects that input is aimed at: by name (the topmost active
// one) or by path from the scene root, and where they stand on the screen.
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ButtonRole.h"
#include "engine/scene/Scene.h"

namespace mr {

class ObjectLocator {
public:
    // A path ("Screens/Garage/Buy") from the root, or the topmost active object of that name; nullptr when none.
    static GameObject* Find(const Scene& scene, const std::string& nameOrPath);
    // The topmost of `objects` (of `scene`) that is active (drawn last); nullptr when none is.
    static GameObject* Topmost(const Scene& scene, const std::vector<GameObject*>& objects);
    // The topmost shown button of that role (see ButtonRole), or nullptr.
    static GameObject* TopmostButton(const Scene& scene, ButtonRole::Role role);
    // Screen pixels per canvas unit for an object under a canvas (1 when none).
    static float CanvasScale(const GameObject& object);
    // The object's rectangle in screen pixels; false when it has no rectangle.
    static bool ScreenRect(const GameObject& object, Rect& out);
};

}  // namespace mr
