#pragma once
// What a script can aim at on the screen shown: the active objects that a tap, a press or a drag
// at their centre reaches (nothing that takes input drawn over them), found as a script finds them.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace mr {

class ScriptTargets {
public:
    struct Target {
        std::string name;     // what "tap": NAME finds (the topmost object of that name)
        std::string path;     // from the scene root, for a name that several objects share
        bool taps = false;    // a tap (a press and a release) or a press reaches it
        bool drags = false;   // a drag after a press reaches it
    };

    // Every target of `scene`, in depth-first order.
    static std::vector<Target> Of(Scene& scene);
    // One line per target: its name, what reaches it ("tap", "drag" or both) and its path.
    static std::string Describe(Scene& scene);

private:
    // Adds `object` when a pointer at its centre reaches it, then its children.
    static void Visit(Scene& scene, GameObject& object, const std::string& parentPath, std::vector<Target>& out);
};

}  // namespace mr
