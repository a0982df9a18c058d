/*
 * Gives each browser touch a small pointer id and passes its events to the active scene. The id is
 * taken at touch down, looked up for moves and freed at lift; the map is kept up to date even when
 * no scene is active.
 */
#include "device/web/TouchInput.h"

#include <algorithm>

#include "engine/ui/PointerRouter.h"
#include "engine/scene/SceneManager.h"

namespace mr {

int TouchInput::FreePointer() const {
    auto held = [this](int id) {
        return std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; });
    };
    // Lifted fingers leave gaps that are filled first: with 1 and 3 held, the result is 2.
    int id = kFirstFingerPointer;
    while (held(id)) ++id;
    return id;
}

int TouchInput::PointerOf(long finger) const {
    auto it = fingers.find(finger);
    return it == fingers.end() ? -1 : it->second;
}

void TouchInput::Begin(long finger, Vec2 screen) {
    // A second start for a finger still down releases its old pointer first, so that press is not
    // left open.
    if (fingers.count(finger)) End(finger, screen);
    int id = FreePointer();
    fingers[finger] = id;
    if (Scene* scene = SceneManager::active()) scene->pointers().Press(id, screen, true);
}

void TouchInput::Move(long finger, Vec2 screen) {
    int id = PointerOf(finger);
    if (id < 0) return;
    if (Scene* scene = SceneManager::active()) scene->pointers().Move(id, screen);
}

void TouchInput::End(long finger, Vec2 screen) {
    int id = PointerOf(finger);
    if (id < 0) return;
    fingers.erase(finger);
    if (Scene* scene = SceneManager::active()) scene->pointers().Release(id, screen);
}

}  // namespace mr
