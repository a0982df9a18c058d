#pragma once
// A finger for buttons: taps the centre of a named object's rectangle, pressing
// in one frame and lifting a couple of frames later, as a person would.
#include <string>

#include "platform/Math.h"

namespace mr {

class GameObject;
class Scene;

class Finger {
public:
    static constexpr int kPointer = 7;    // the finger's pointer id
    int holdFrames = 2;                   // frames between press and release

    // Starts a tap on the first shown object of that name; false when none is shown or a tap is under way.
    bool Tap(Scene& scene, const std::string& objectName);
    // Starts a tap at a screen point.
    bool TapAt(Scene& scene, Vec2 screen);
    // Goes on with a tap under way (call once per frame).
    void Step(Scene& scene);
    // A tap is under way.
    bool busy() const { return framesLeft > 0; }

    // The first object of that name that is shown and has a rectangle (nullptr when none).
    static GameObject* Shown(Scene& scene, const std::string& objectName);

private:
    int framesLeft = 0;   // frames until the lift
    Vec2 at;              // where the finger is
};

}  // namespace mr
