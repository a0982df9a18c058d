#pragma once
// Panels and buttons that open and close through their animator: a holder that
// stays on (it carries the animator) and a child "Body" that is shown and hidden.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/math/Math.h"

namespace mr {

class Animator;
class UiFactory;

class PanelFactory {
public:
    PanelFactory(const UiFactory& ui, float seconds) : ui(ui), seconds(seconds) {}

    // A full-screen panel: a dark backdrop that takes input over everything below and a
    // centred window of `size` ("Body/Window").
    GameObject& Panel(GameObject& parent, const std::string& name, Vec2 size) const;
    // Gives a panel made by Panel the calls its opening makes at their times, and those made once it has
    // closed (their times are the closing's end). Set while the scene is built, once the callees exist.
    void SetEvents(GameObject& panel, std::vector<AnimEvent> openEvents, std::vector<AnimEvent> closedEvents) const;
    // A button that opens and closes; its body ("Body") is the button itself.
    GameObject& Button(GameObject& parent, const std::string& name, const std::string& caption, Vec2 anchor,
                       Vec2 position, Vec2 size, unsigned color, std::function<void()> action,
                       bool withNoNextLevel = false) const;
    // The window of a panel made by Panel.
    static GameObject& Window(GameObject& panel);
    // The animator of a holder.
    static Animator& AnimatorOf(GameObject& holder);

private:
    const UiFactory& ui;   // pictures and texts
    float seconds;         // opening and closing time
};

}  // namespace mr
