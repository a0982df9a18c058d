#pragma once
// The game playing itself (--autopilot, for end-to-end runs and demos): while a
// level is in play it steers through the joystick towards the nearest flag, then
// into the opened parking, keeping away from enemy cars; it taps the tutorial's
// continue button when a hint waits for it. The menus stay with the player.
// It steps aside when the scene carries the full autopilot (an object "Autopilot").
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace mr {

class Tilemap;

class Autopilot : public Cloneable<Autopilot, Behaviour> {
public:
    GameObject* joystick = nullptr;          // the joystick that is pressed
    GameObject* tutorialContinue = nullptr;  // the tutorial's continue button
    int dangerDistance = 2;                  // cells around an enemy car that the route avoids

protected:
    void Update() override;                  // one steering decision per frame

private:
    // The cells the car heads for: the flags still on the road, or the goal once all are in.
    std::vector<Vec3Int> Goals() const;
    // The enemy cars' cells.
    std::vector<Vec3Int> EnemyCells() const;
    // The first step of the shortest free route from `from` to any of `goals` ((0, 0) when none).
    Vec2 FirstStep(Vec3Int from, const std::vector<Vec3Int>& goals, const std::vector<Vec3Int>& danger) const;
    // Presses the joystick towards `direction` unless it already holds that and the car runs.
    void Steer(Vec2 direction);
    // Lets go of the joystick.
    void Release();

    static constexpr int kPointer = 7;       // the autopilot's own finger
    bool pressing = false;                   // the finger is on the joystick
    Vec2 pressedAt;                          // where it presses
    Vec2 lastDirection;                      // the direction last pressed
    float tutorialWait = 0;                  // real seconds until the next tap on the tutorial
};

}  // namespace mr
