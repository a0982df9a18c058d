/*
 * Records key and pad changes as they arrive and turns them into pointer events and focus moves
 * once a frame, in Step. Steering is settled first, because the focus's steering flag and
 * MoveFocus both depend on whether the joystick took the direction; button taps come between.
 * Dragging and tapping use separate pointer ids, so a tap can happen while the joystick is held.
 * Scene serials and pressedIn keep cached objects and a held press from carrying over into another
 * scene.
 */
#include "device/glfw/KeyboardControls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "device/glfw/ObjectLocator.h"
#include "engine/platform/Time.h"
#include "engine/ui/PointerRouter.h"

namespace mr {

namespace {
using Way = KeyFocus::Way;
// The arrow a direction points most along (x right, y up).
Way WayOf(Vec2 d) {
    // An exact diagonal counts as horizontal: (0.7, 0.7) gives Right.
    if (std::abs(d.x) >= std::abs(d.y)) return d.x < 0 ? Way::Left : Way::Right;
    return d.y < 0 ? Way::Down : Way::Up;
}
}  // namespace

void KeyboardControls::SetKey(Key key, bool down) {
    switch (key) {
        // These wants are latched: the key going up does not clear them, so a press and release
        // between two steps still counts. GamepadInput::Apply relies on this when it sends down
        // and up back to back.
        case Key::Escape: pauseWanted = pauseWanted || down; return;
        case Key::Enter: mainWanted = mainWanted || down; return;
        case Key::Back: backWanted = backWanted || down; return;
        case Key::FullScreen:
            if (down && fullScreenToggle) fullScreenToggle();
            return;
        default:
            // The held test ignores repeated down reports for the same key. The four arrows come
            // first in Key, so their values index both held and kWays.
            if (down && !held[int(key)]) {
                static constexpr Way kWays[] = {Way::Left, Way::Right, Way::Up, Way::Down};
                moveWanted = kWays[int(key)];
            }
            held[int(key)] = down;
    }
}

void KeyboardControls::SetPadDirection(Vec2 direction) {
    // A move is wanted only when the pad leaves rest or its main way changes. Turning from (1, 0)
    // to (0.8, 0.6) is still Right and asks for nothing; going on to (0.6, 0.8) asks for Up.
    if (!(direction == Vec2{}) && (padDirection == Vec2{} || WayOf(direction) != WayOf(padDirection)))
        moveWanted = WayOf(direction);
    padDirection = direction;
}

// A joystick press stays down until the next Step, where the zero direction makes Steer release
// it.
void KeyboardControls::ReleaseAll() {
    for (bool& h : held) h = false;
    pauseWanted = mainWanted = backWanted = false;
    moveWanted.reset();
    padDirection = {};
}

Vec2 KeyboardControls::Direction() const {
    // Opposite keys cancel out, and a zero sum lets the pad's direction through.
    Vec2 d{float(held[1]) - float(held[0]), float(held[2]) - float(held[3])};
    return d == Vec2{} ? padDirection.Normalized() : d.Normalized();
}

void KeyboardControls::Release(Scene& scene) {
    // The stored scene pointer is only compared, not followed, as that scene may no longer exist.
    if (pressed && pressedIn == &scene) scene.pointers().Release(kJoystickPointer, lastPosition);
    pressed = false;
    pressedIn = nullptr;
}

GameObject* KeyboardControls::Joystick(Scene& scene) {
    // A new serial drops the cached pointers and makes the search below run at once. When it finds
    // nothing, the next one waits for the 30th further call.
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

bool KeyboardControls::Reachable(Scene& scene, GameObject& joystick) {
    Rect r;
    if (!ObjectLocator::ScreenRect(joystick, r)) return false;
    // The hit may be a descendant of the joystick, so the walk goes up through the parents.
    for (GameObject* o = PointerRouter::HitTest(scene, r.centre()); o; o = o->parent)
        if (o == &joystick) return true;
    return false;
}

void KeyboardControls::Tap(Scene& scene, GameObject* button) {
    Rect r;
    if (!button || !ObjectLocator::ScreenRect(*button, r)) return;
    scene.pointers().Press(kPausePointer, r.centre());
    scene.pointers().Release(kPausePointer, r.centre());
}

void KeyboardControls::PressButtons(Scene& scene) {
    KeyFocus& focus = scene.focus();
    bool pressed = false;
    // Each want is cleared even when no button is found, so that a press cannot fire later on
    // another screen.
    if (std::exchange(pauseWanted, false)) {
        // Escape pauses; pressed again in the pause menu it continues.
        GameObject* resume = ObjectLocator::Find(scene, "ContinueButton");
        Tap(scene, resume && resume->activeInHierarchy() ? resume : ObjectLocator::Find(scene, "PauseButton"));
        pressed = true;
    }
    if (std::exchange(mainWanted, false)) {
        GameObject* focused = focus.inUse() ? focus.current() : nullptr;
        Tap(scene, focused ? focused : ObjectLocator::TopmostButton(scene, ButtonRole::Role::Main));
        pressed = true;
    }
    if (std::exchange(backWanted, false)) {
        Tap(scene, ObjectLocator::TopmostButton(scene, ButtonRole::Role::Back));
        pressed = true;
    }
    // Shown after the taps, so an Enter pressed while the focus was not in use goes to the main
    // button.
    if (pressed) focus.Show(scene);
}

bool KeyboardControls::Steer(Scene& scene) {
    Vec2 direction = Direction();
    GameObject* joystick = direction == Vec2{} ? nullptr : Joystick(scene);
    Rect r;
    // A joystick that gets covered or hidden while held is let go here too.
    if (!joystick || !Reachable(scene, *joystick) || !ObjectLocator::ScreenRect(*joystick, r)) {
        Release(scene);
        return false;
    }
    Vec2 centre = r.centre();
    // Far enough to pass the drag threshold and reach the stick's edge.
    float reach = std::max(24.f, 0.45f * std::min(r.width, r.height));
    // A joystick of 200 by 160 pixels is dragged 72 from its centre; one of 40 by 40 would give 18
    // and gets the minimum of 24.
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
    return true;
}

void KeyboardControls::MoveFocus(Scene& scene, bool steers) {
    // Taken before the early return, so an arrow that steered does not move the focus once
    // steering ends.
    std::optional<Way> way = std::exchange(moveWanted, std::nullopt);
    Vec2 direction = Direction();
    if (steers || direction == Vec2{}) {
        repeating = false;   // an arrow held on from driving never moves the focus by itself
        return;
    }
    if (way) {
        repeating = true;
        heldFor = 0;
        scene.focus().Move(scene, *way);
        return;
    }
    // Time counts only while repeating. The first repeat comes at 0.45 s; taking off 0.12 leaves
    // 0.33, so the next is due 0.12 s later. A long frame still makes one move, and the surplus
    // carries over.
    if (!repeating || (heldFor += Time::unscaledDeltaTime) < kRepeatDelay) return;
    heldFor -= kRepeatEvery;
    scene.focus().Move(scene, WayOf(direction));
}

void KeyboardControls::Step(Scene& scene) {
    KeyFocus& focus = scene.focus();
    if (steppedIn != scene.serial()) {
        // Keys in use on the last scene stay in use on the next.
        if (focusInUse) focus.Show(scene);
        steppedIn = scene.serial();
    }
    if (pressed && pressedIn != &scene) {
        pressed = false;   // the scene the press went to is gone
        pressedIn = nullptr;
    }
    bool steers = Steer(scene);
    // Steer also returns false when no direction is held, so the joystick is checked again to tell
    // an idle one from one that is absent or covered.
    if (!steers && focus.inUse()) {
        // The focus stands aside only while a joystick on the screen takes the arrows.
        GameObject* joystick = Joystick(scene);
        focus.SetSteering(joystick && Reachable(scene, *joystick));
    } else {
        focus.SetSteering(steers);
    }
    PressButtons(scene);
    MoveFocus(scene, steers);
    // Saved for the next scene, whose own focus has to be told to show.
    focusInUse = focus.inUse();
}

}  // namespace mr
