#pragma once
// A finger for buttons: taps the centre of a named object's rectangle, pressing
// in one frame and lifting a couple of frames later, as a person would.
#include "engine/math/Math.h"

namespace mr {

class GameObject;
class Scene;

class Finger {
public:
    static constexpr int kPointer = 7;    // the finger's pointer id
    int holdFrames = 2;                   // frames between press and release

    // Starts a tap on the centre of an object's rectangle; false when it is not to be touched
    // (hidden, covered by something else) or a tap is under way.
    bool Tap(Scene& scene, GameObject* object);
    // Starts a tap at a screen point.
    bool TapAt(Scene& scene, Vec2 screen);
    // Goes on with a tap under way (call once per frame).
    void Step(Scene& scene);
    // A tap is under way.
    bool busy() const { return framesLeft > 0; }

private:
    int framesLeft = 0;   // frames until the lift
    Vec2 at;              // where the finger is
};

}  // namespace mr
