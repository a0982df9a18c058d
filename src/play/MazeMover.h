#pragma once
// Drives the player's car from grid point to grid point over cells without a
// wall tile, turns it to face its way and sets the car sound from its speed.
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/draw/Tile.h"

namespace mr {

class JoystickHelper;
class LevelManager;
class OilPatches;
class OneWayRoad;
class SoundManager;

class MazeMover : public Cloneable<MazeMover, Behaviour> {
private:
    float tileDistanceTolerance = 0.001f;   // closer than this to the target snaps onto it

public:
    float Speed = 3;                        // tiles per second of scaled time
    Vec2 desiredDirection;                  // way of travel: an axis direction or (0, 0)
    Vec2 targetPos;                         // the grid point being driven to
    JoystickHelper* joystickHelper = nullptr;   // the joystick, whose flag lets the car move
    SoundManager* soundManager = nullptr;       // the car sound
    LevelManager* levelManager = nullptr;       // the run, which says when the level is in play
    OneWayRoad* oneWay = nullptr;               // the level's one-way arrows (none on most levels)
    OilPatches* oil = nullptr;                  // the level's oil patches (none on most levels)

    // Takes `direction` when the point one step beyond the target in it is free.
    void SetDesiredDirection(Vec2 direction);
    // Grid steps the car must still go straight on after an oil patch, from the target on (0: steered).
    int SlideStepsLeft() const { return slideSteps; }
    // The way of that slide.
    Vec2 SlideWay() const { return slideWay; }

protected:
    void Start() override;                  // takes the car's position as target and last position
    void Update() override;                 // choose the next point, move, measure the speed

private:
    Vec2 currentPos;                        // the car's position at the end of the last frame
    Vec2 velocity;                          // the car's velocity over the last frame (for the sound)
    int slideSteps = 0;                     // steps still to slide straight on after an oil patch
    Vec2 slideWay;                          // their way

    void UpdateTargetPosition();            // on arrival: turn and pick the next point
    Vec2 NextWay();                         // the way on from the target: the slide's while it lasts, else the asked one
    void MoveToTargetPosition();            // moves toward the target or stops the car
    void MeasureCarSpeed();     // car sound volume from the measured speed
    bool IsRoadTileEmpty(Vec2 point) const; // drivable: in play and no wall tile in its cell
    bool ArrowsAllow(Vec2 from, Vec2 step) const;   // no one-way arrow forbids the step
    TilePtr GetTileAt(Vec2 point) const;    // the wall tile at a point, or none
    static Vec2 FloorPosition(Vec2 point);  // both coordinates rounded down
    Vec2 CarPosition() const;               // the car's position in the plane
    bool InPlay() const;                    // the level is being played
};

}  // namespace mr
