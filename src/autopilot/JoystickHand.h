#pragma once
// A thumb on the on-screen joystick: it presses the background's centre, then
// holds the pointer at about a third of the width in the wanted direction, or
// back on the centre to stop at the next point; it lets go at the end.
#include <random>

#include "autopilot/GridCell.h"
#include "engine/math/Math.h"

namespace mr {

class Scene;
class RectTransform;

class JoystickHand {
public:
    static constexpr int kPointer = 8;    // the thumb's pointer id
    float reach = 0.3f;                   // offset from the centre, in widths of the background
    float aimJitter = 0;                  // a thumb's aim: spread of the angle, radians (0: exact)
    float reachJitter = 0;                // and of the offset, in widths (0: exact)

    // Gives the thumb a person's imprecision, repeatable from `seed`.
    void Imprecise(float aimRadians, float reachWidths, unsigned long long seed);

    // Holds the stick toward the axis step `direction` ((0, 0): the centre, stop), through `stick`.
    void Steer(Scene& scene, const RectTransform& stick, GridCell direction);
    // Lifts the thumb if it is down.
    void Release(Scene& scene);
    // The thumb is on the stick.
    bool holding() const { return down; }

private:
    bool down = false;     // pressed and not yet released
    Vec2 at;               // where the pointer is
    int wiggle = 0;        // a pixel of tremble, so a repeated hold is still a drag
    std::mt19937_64 shake; // draws the imprecision
};

}  // namespace mr
