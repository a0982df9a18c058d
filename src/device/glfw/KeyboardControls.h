#pragma once
// Keys as the game's own controls: where a tap reaches the on-screen joystick,
// arrows and WASD steer by pressing it and dragging it the keys' way (pointer
// 100); elsewhere they move the key focus between the screen's controls (and
// page through a list as they leave it; held, they move on after a moment). Enter taps the
// focused control, else the main button of the open panel or screen, Back its
// way back, Esc the pause button (pointer 101), F11 what the window gives it for full
// screen. Nothing here knows the window.
// The joystick is looked up once per scene, not searched for every frame.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/PointerRouter.h"

namespace mr {

class KeyboardControls {
public:
    enum class Key { Left, Right, Up, Down, Escape, Enter, Back, FullScreen };
    static constexpr int kJoystickPointer = PointerRouter::kFirstKeyPointer;   // the pointer id of key steering
    static constexpr int kPausePointer = kJoystickPointer + 1;   // the pointer id of the taps on buttons
    static constexpr int kRetryFrames = 30;        // frames between two searches while the scene has no joystick
    static constexpr float kRepeatDelay = 0.45f;   // seconds an arrow is held before the focus moves on by itself
    static constexpr float kRepeatEvery = 0.12f;   // seconds between the moves that follow

    // A key went down or up.
    void SetKey(Key key, bool down);
    // What the full-screen key does as it goes down (none: nothing, as without a window).
    std::function<void()> fullScreenToggle;
    // The way a gamepad points now (zero: it does not steer); held keys go first.
    void SetPadDirection(Vec2 direction);
    // Lets go of every key (the window lost the focus).
    void ReleaseAll();
    // Before a frame: turns the held keys into pointer input for the scene.
    void Step(Scene& scene);
    // The direction the held keys point, else the pad's (unit length, or zero).
    Vec2 Direction() const;
    // Whether the joystick is held by the keys now.
    bool steering() const { return pressed; }

private:
    // Lets go of the joystick, when the keys hold it.
    void Release(Scene& scene);
    // The scene's shown joystick, from the objects of that name found once (nullptr when none is shown).
    GameObject* Joystick(Scene& scene);
    // Whether a tap at the joystick's centre reaches it (nothing covers it).
    static bool Reachable(Scene& scene, GameObject& joystick);
    // Taps the centre of `button` when there is one.
    static void Tap(Scene& scene, GameObject* button);
    // The presses of Esc, Enter and Back since the last step.
    void PressButtons(Scene& scene);
    // Steers with the held direction through the joystick; false when no joystick takes it.
    bool Steer(Scene& scene);
    // Moves the focus for an arrow that went down, and again while it is held.
    void MoveFocus(Scene& scene, bool steers);

    bool held[4] = {false, false, false, false};   // left, right, up, down
    bool pauseWanted = false;                      // Esc went down since the last step
    bool mainWanted = false;                       // Enter went down since the last step
    bool backWanted = false;                       // Back went down since the last step
    std::optional<KeyFocus::Way> moveWanted;       // an arrow (or the pad) went that way since the last step
    float heldFor = 0;                             // seconds the arrows have moved the focus the same way
    bool repeating = false;                        // the held arrows went down over the focus, not the car
    bool focusInUse = false;                       // keys were in use on the last scene stepped
    long steppedIn = 0;                            // serial of the last scene stepped
    bool pressed = false;
    Scene* pressedIn = nullptr;   // the scene the press went to
    Vec2 lastPosition;            // where the pointer is now
    Vec2 padDirection;            // where a gamepad points
    long searchedIn = 0;          // serial of the scene the joysticks were looked up in
    std::vector<GameObject*> joysticks;   // its objects named "Joystick"
    int framesToSearch = 0;       // frames until the next search while none was found
};

}  // namespace mr
