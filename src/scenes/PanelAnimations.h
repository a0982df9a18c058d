#pragma once
// The animator controllers of the interface: panels and buttons that open and
// close, the level button's press, the loading transition and a slow pulse.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace mr {

class Animator;
class GameObject;

class PanelAnimations {
public:
    // States "Hidden" (first), "Open" and "Closed"; triggers "Open" and "Close" (and "NoNextLevel"
    // when `withNoNextLevel`, a hidden state of that name). The child "Body" is switched on and
    // faded in, and `scalePath` grows from 90 %, over `seconds`; closing runs it backwards.
    // `openEvents` fire in "Open", `closedEvents` at the end of "Closed".
    static AnimatorControllerPtr ShowHide(float seconds, const std::string& scalePath,
                                          std::vector<AnimEvent> openEvents = {},
                                          std::vector<AnimEvent> closedEvents = {}, bool withNoNextLevel = false);
    // The level button's "Click": a short press-down of the button itself.
    static AnimatorControllerPtr Click();
    // What the loading transition does on its way.
    struct LoadingCalls {
        std::function<void()> covered;        // the view is covered: the next screen shows
        std::function<void()> startLevel;     // a moment later: the level's time starts
        std::function<void()> ended;          // the cover has gone
    };
    // The loading transition: "Load" covers the view with the child "Cover", makes the first two calls
    // while covered and the last at its end.
    static AnimatorControllerPtr LoadingTransition(LoadingCalls calls);
    // A slow pulse of the object's scale, a few beats each time the object shows, then rest.
    static AnimatorControllerPtr Pulse();
    // Gives `object` the pulse (an animator, replayed each time it shows); its animator.
    static Animator& AddPulse(GameObject& object);

    // Seconds of the loading transition at playback speed 1.
    static constexpr float kLoadLength = 1.0f;
    // When the view is fully covered, in seconds of the transition.
    static constexpr float kCoveredAt = 0.35f;
};

}  // namespace mr
