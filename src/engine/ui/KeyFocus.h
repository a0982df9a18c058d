#pragma once
// Where the keys and the pad stand on a screen: one of the controls a tap
// reaches (buttons, what else takes a click or a press, sliders), shown as a ring from the
// first key or pad press on and hidden again by a hand's press. Arrows move it
// in reading order (left and right to the previous and next control, up and
// down to the nearest control of the row above or below; leaving a list that
// pages, up or down, shows its previous or next page first). A control counts
// while a tap at its centre would reach it, so a dialog or a panel over a
// screen keeps the focus inside it; when the focused control goes, the focus
// moves to the row that came in (after a page turn), else to the screen's
// main button, else to the control nearest to it.
#include <vector>

#include "engine/ui/ReadingOrder.h"

namespace mr {

class GameObject;
class Scene;

class KeyFocus {
public:
    enum class Way { Left, Right, Up, Down };

    // Keys are in use: the focus shows on the kept control, else on the one it would move to.
    void Show(Scene& scene);
    // A hand pressed: the focus hides until a key is used again.
    void Hide();
    // Shows the focus, or moves it one step `way` (left and right step a slider's value instead);
    // false when nothing lies that way.
    bool Move(Scene& scene, Way way);
    // While the arrows steer the car the focus stands aside: it shows only on a main button that a
    // tap reaches (what Enter presses then), else on nothing.
    void SetSteering(bool on) { steering = on; }
    // Whether keys are in use (the focus shows wherever there is a control).
    bool inUse() const { return keysInUse; }
    // The control the focus is on, to draw and to press (nullptr: none shown).
    GameObject* current() const { return keysInUse ? focused : nullptr; }
    // After a frame: keeps the focus on a control a tap still reaches, else moves it.
    void Follow(Scene& scene);

    // The controls a tap reaches now, where they stand on the screen.
    static std::vector<ReadingOrder::Place> Controls(Scene& scene);
    // The control a tap at `screen` reaches (nullptr: none).
    static GameObject* ControlAt(Scene& scene, Vec2 screen);
    // Whether the object is a control the keys can press or adjust now.
    static bool IsControl(const GameObject& object);
    // The object's rectangle in screen pixels; false when it has none.
    static bool ScreenRect(const GameObject& object, Rect& out);

private:
    // The main button among `places` (the highest rank), or nullptr.
    static GameObject* MainOf(const std::vector<ReadingOrder::Place>& places);
    // The control the focus goes to when it has none: after a page turn the row that came in, else the
    // main button, else the nearest to where it was.
    GameObject* Pick(Scene& scene) const;
    // Whether a tap at the centre of the focused control still reaches it.
    bool FocusedReachable(Scene& scene) const;
    // Turns the page of the list the focus is in, when the step to `to` (nullptr: none) leaves it; whether it turned.
    bool TurnPage(Way way, const GameObject* to);

    bool keysInUse = false;
    bool steering = false;
    GameObject* focused = nullptr;
    Vec2 lastPlace;          // the centre of the focused control, in screen pixels
    bool hasPlace = false;   // lastPlace was set
    Way turned = Way::Down;  // the way of the last page turn
    bool hasTurned = false;  // a page turn is under way
    const GameObject* turnedList = nullptr;   // the list whose page turned
};

}  // namespace mr
