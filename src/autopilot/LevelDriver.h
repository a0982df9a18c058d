#pragma once
// Drives one level run: at every new grid point of the car it reads the
// level, picks the errand, plans the way around the enemy cars and holds the
// joystick toward the next cell (or on its centre to wait).
#include "autopilot/Errand.h"
#include "autopilot/HumanSight.h"
#include "autopilot/ErrandPicker.h"
#include "autopilot/JoystickHand.h"
#include "autopilot/RoutePlan.h"
#include "autopilot/RoutePlanner.h"
#include "autopilot/ThumbDelay.h"

namespace mr {

class LevelManager;
class RectTransform;
class Scene;

class LevelDriver {
public:
    ErrandPicker picker;        // what to go for
    RoutePlanner planner;       // how to get there
    float horizon = 1.5f;       // seconds the enemy forecast looks ahead
    int replanFrames = 6;       // frames between plans while the car stands or nothing changed
    bool humanLike = false;     // plays as a person would: the screen and radar, late, loose, forgetful
    HumanSight sight;           // what such a person has seen (used when humanLike)
    ThumbDelay thumb;           // from a decision to the thumb's move (none for the expert)
    unsigned long long seed = 1;   // the person's own randomness (reaction, thumb), one per run

    // Plays as a person would (see HumanSight and ThumbDelay), with the look ahead and thumb of one.
    void BeHumanLike(unsigned long long personSeed);

    // One frame of driving while the level is in play (`stick` is the joystick's rectangle).
    void Step(Scene& scene, const LevelManager& level, const RectTransform& stick);
    // One frame of deciding without a thumb: the axis step toward the next cell ((0, 0): wait),
    // for a player who steers some other way (keys, a pad).
    GridCell Decide(const LevelManager& level);
    // Lifts the thumb (the run is over or paused).
    void Release(Scene& scene);
    // Forgets the last plan (a new run).
    void Reset();

    const RoutePlan& plan() const { return lastPlan; }        // the plan in force
    const Errand& errand() const { return lastErrand; }       // what the car goes for
    // The thumb is down on the stick and pushes toward a cell (not resting on the centre).
    bool pushing() const { return hand.holding() && !(sentStep == GridCell{}); }

private:
    JoystickHand hand;          // the thumb on the stick
    RoutePlan lastPlan;         // the plan in force
    Errand lastErrand;          // its errand
    GridCell plannedAt;         // the target point the plan was made for
    int itemsPlannedWith = -1;  // items left on the road when it was made
    int framesSincePlan = 0;    // frames since it was made
    GridCell sentStep;          // the direction the thumb holds
    bool sentAny = false;       // the thumb has been placed in this run
    bool stale = false;         // the last decision made a new plan
};

}  // namespace mr
