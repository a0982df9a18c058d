#include "device/glfw/KeyboardControls.h"

#include <algorithm>
#include <utility>

#include "device/glfw/ObjectLocator.h"
#include "engine/ui/PointerRouter.h"

namespace mr {

void KeyboardControls::SetKey(Key key, bool down) {
    switch (key) {
        case Key::Escape: pauseWanted = pauseWanted || down; return;
        case Key::Enter: mainWanted = mainWanted || down; return;
        case Key::Back: backWanted = backWanted || down; return;
        default: held[int(key)] = down;
    }
}

void KeyboardControls::ReleaseAll() {
    for (bool& h : held) h = false;
    pauseWanted = mainWanted = backWanted = false;
    padDirection = {};
}

Vec2 KeyboardControls::Direction() const {
    Vec2 d{float(held[1]) - float(held[0]), float(held[2]) - float(held[3])};
    return d == Vec2{} ? padDirection.Normalized() : d.Normalized();
}

void KeyboardControls::Release(Scene& scene) {
    if (pressed && pressedIn == &scene) scene.pointers().Release(kJoystickPointer, lastPosition);
    pressed = false;
    pressedIn = nullptr;
}

GameObject* KeyboardControls::Joystick(Scene& scene) {
    if (searchedIn != scene.serial()) {
        searchedIn = scene.serial();
        joysticks.clear();
        framesToSearch = 0;
    }
    if (joysticks.empty() && --framesToSearch <= 0) {
        joysticks = scene.FindAll("Joystick");
        framesToSearch = kRetryFrames;
    }
    return ObjectLocator::Topmost(scene, joysticks);
}

void KeyboardControls::Tap(Scene& scene, GameObject* button) {
    Rect r;
    if (!button || !ObjectLocator::ScreenRect(*button, r)) return;
    scene.pointers().Press(kPausePointer, r.centre());
    scene.pointers().Release(kPausePointer, r.centre());
}

void KeyboardControls::Step(Scene& scene) {
    if (std::exchange(pauseWanted, false)) {
        // Escape pauses; pressed again in the pause menu it continues.
        GameObject* resume = ObjectLocator::Find(scene, "ContinueButton");
        Tap(scene, resume && resume->activeInHierarchy() ? resume : ObjectLocator::Find(scene, "PauseButton"));
    }
    if (std::exchange(mainWanted, false)) Tap(scene, ObjectLocator::TopmostButton(scene, ButtonRole::Role::Main));
    if (std::exchange(backWanted, false)) Tap(scene, ObjectLocator::TopmostButton(scene, ButtonRole::Role::Back));
    if (pressed && pressedIn != &scene) {
        pressed = false;   // the scene the press went to is gone
        pressedIn = nullptr;
    }
    Vec2 direction = Direction();
    GameObject* joystick = direction == Vec2{} ? nullptr : Joystick(scene);
    Rect r;
    if (!joystick || !ObjectLocator::ScreenRect(*joystick, r)) {
        Release(scene);
        return;
    }
    Vec2 centre = r.centre();
    // Far enough to pass the drag threshold and reach the stick's edge.
    float reach = std::max(24.f, 0.45f * std::min(r.width, r.height));
    Vec2 target = centre + direction * reach;
    if (!pressed) {
        scene.pointers().Press(kJoystickPointer, centre);
        pressed = true;
        pressedIn = &scene;
        lastPosition = centre;
    }
    if (!(target == lastPosition)) {
        scene.pointers().Move(kJoystickPointer, target);
        lastPosition = target;
    }
}

}  // namespace mr
