#pragma once
// Routes pointer presses, drags and releases to the topmost user-interface
// element that takes input, one pointer id per finger. A hand's press (mouse
// or finger) hides the key focus.
#include <map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class Scene;
class GameObject;

class PointerRouter {
public:
    float dragThreshold = 10;   // pixels of movement before a drag begins
    static constexpr int kFirstKeyPointer = 100;   // ids from here on are the keys' and the pad's, not a hand's

    // Raw input, in screen pixels with the origin at the bottom-left; handled at the next frame.
    // `touch`: the press comes from a finger on a touch screen (the last press says what the player uses).
    void Press(int pointerId, Vec2 screen, bool touch = false);
    void Move(int pointerId, Vec2 screen);
    void Release(int pointerId, Vec2 screen);
    bool HasPending() const { return !queue.empty(); }
    // Whether the last press came from a touch screen.
    bool TouchInUse() const { return lastPressByTouch; }

    // Delivers the queued events (the first step of a frame).
    void Step(Scene& scene);
    // The topmost object under a screen point that takes input (nullptr: none).
    static GameObject* HitTest(Scene& scene, Vec2 screen);

private:
    bool lastPressByTouch = false;   // the last press came from a finger
    struct Raw {
        enum Kind { Down, Move, Up } kind;
        int id;
        Vec2 position;
    };
    struct Pointer {
        PointerEventData data;
        GameObject* pressTarget = nullptr;   // got the press (and gets the release)
        GameObject* clickTarget = nullptr;   // would get the click
        GameObject* dragTarget = nullptr;    // gets the drags
        bool eligibleForClick = true;
    };
    void OnDown(Scene& scene, const Raw& r);
    void OnMove(const Raw& r);
    void OnUp(Scene& scene, const Raw& r);

    std::vector<Raw> queue;
    std::map<int, Pointer> pointers;
};

// The first object from `start` upward with an active component of interface T (or nullptr).
template <class T>
GameObject* FindHandlerObject(GameObject* start);
// Calls `fn` on every active component of `object` that implements T.
template <class T, class F>
void ForEachHandler(GameObject* object, F fn);

}  // namespace mr

#include "engine/ui/PointerRouter.inl"
