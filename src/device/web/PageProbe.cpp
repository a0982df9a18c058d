/*
 * Answers questions about the active scene and the game clock as JSON text. Both object lookups
 * resolve the name anew on each call and give the text null when no scene is active or nothing
 * matches, so a caller can parse either result the same way.
 */
#include "device/web/PageProbe.h"

#include <emscripten.h>

#include "device/glfw/ObjectLocator.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"

namespace mr {

namespace {
// The active scene's object of that name or path, or nullptr.
GameObject* Named(const std::string& nameOrPath) {
    Scene* scene = SceneManager::active();
    return scene ? ObjectLocator::Find(*scene, nameOrPath) : nullptr;
}
}  // namespace

std::string PageProbe::PageRect(const std::string& nameOrPath) {
    GameObject* o = Named(nameOrPath);
    Rect r;
    if (!o || !ObjectLocator::ScreenRect(*o, r)) return "null";
    // Framebuffer pixels with y up, to CSS pixels with y down.
    double cssPerPixel = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().width / Module.canvas.width; });
    // The page wants the top edge, while r.y is the bottom one. With a height of 1080, a rectangle
    // at y 100 that is 80 high has its top at 900, or 450 when cssPerPixel is 0.5.
    Json j = {{"x", r.x * cssPerPixel},
              {"y", (Screen::height - r.y - r.height) * cssPerPixel},
              {"w", r.width * cssPerPixel},
              {"h", r.height * cssPerPixel}};
    return j.dump();
}

std::string PageProbe::WorldPosition(const std::string& nameOrPath) {
    GameObject* o = Named(nameOrPath);
    if (!o) return "null";
    Vec3 p = o->transform.position();
    return Json{{"x", p.x}, {"y", p.y}}.dump();
}

std::string PageProbe::Clock() {
    return Json{{"frame", Time::frameCount}, {"time", Time::time}, {"scale", Time::timeScale}}.dump();
}

}  // namespace mr
