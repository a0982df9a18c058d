/*
 * Walks a scene's object tree and keeps the objects that would themselves handle a pointer placed
 * at their centre. Each named object with a screen rectangle is hit-tested there, and the handlers
 * found from the hit decide its flags. The text listing runs the same walk afresh, so it shows the
 * scene as it stands at the call.
 */
#include "device/headless/ScriptTargets.h"

#include <algorithm>
#include <sstream>

#include "device/glfw/ObjectLocator.h"
#include "engine/ui/PointerRouter.h"

namespace mr {

std::vector<ScriptTargets::Target> ScriptTargets::Of(Scene& scene) {
    std::vector<Target> targets;
    for (const auto& root : scene.Roots()) Visit(scene, *root, "", targets);
    return targets;
}

void ScriptTargets::Visit(Scene& scene, GameObject& object, const std::string& parentPath, std::vector<Target>& out) {
    // Stopping here also leaves out everything below an inactive or destroyed object.
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    Rect rect;
    if (!object.name.empty() && ObjectLocator::ScreenRect(object, rect)) {
        // Where a scripted pointer lands, and who the router hands each event to from there.
        GameObject* hit = PointerRouter::HitTest(scene, rect.centre());
        // The handler found must be this very object, so one whose centre is covered by another
        // taker of the event gets no flag.
        Target t{object.name, path,
                 FindHandlerObject<IPointerClickHandler>(hit) == &object ||
                     FindHandlerObject<IPointerDownHandler>(hit) == &object,
                 FindHandlerObject<IDragHandler>(hit) == &object || FindHandlerObject<IBeginDragHandler>(hit) == &object};
        if (t.taps || t.drags) out.push_back(t);
    }
    for (int i = 0; i < object.childCount(); ++i) Visit(scene, *object.GetChild(i), path, out);
}

std::string ScriptTargets::Describe(Scene& scene) {
    std::ostringstream text;
    const std::vector<Target> targets = Of(scene);
    size_t width = 0;
    for (const Target& t : targets) width = std::max(width, t.name.size());
    text << "objects a script can aim at in scene " << scene.name << " (name, what reaches it, path):\n";
    for (const Target& t : targets) {
        std::string reaches = std::string(t.taps ? " tap" : "") + (t.drags ? " drag" : "");
        // Each word brings a leading space and substr(1) drops the first, so " tap drag" prints as
        // "tap drag". The walk keeps no target without a flag, so the string is not empty here.
        text << "  " << t.name << std::string(width - t.name.size(), ' ') << "  [" << reaches.substr(1) << "]  "
             << t.path << "\n";
    }
    return text.str();
}

}  // namespace mr
