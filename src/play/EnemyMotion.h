#pragma once
// The enemy car's patrol: drives its waypoint loop while the level is in play.
#include <vector>

#include "core/StatusCurrentLevel.h"
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class EventManager;

class EnemyMotion : public Cloneable<EnemyMotion, Behaviour> {
private:
    Vec2 directionMove;                   // towards the next waypoint, taken on arrival

public:
    float speed = 2;                      // world units per second of scaled time
    Vec2 startPos;                        // set up with the scene; no rule reads it
    EventManager* eventManager = nullptr; // the bus, whose level status it follows

private:
    bool levelStatusProcess = false;      // true while the level is in play

public:
    std::vector<GameObject*> targets;     // the loop's waypoints, in driving order
    std::vector<GameObject*> looks;       // the car's looks; one is shown, picked at each level start
    int indexTarget = 0;                  // the waypoint being driven to
    float heldSeconds = 0;                // seconds it still stands (held in a cloud of smoke)

    void ChangeLevelStatus(StatusCurrentLevel status);   // the status handler

protected:
    void Start() override;                // subscribes ChangeLevelStatus to the status event
    void Update() override;               // the patrol step

private:
    void TurnToNextWaypoint();            // on a waypoint: next index and face it
};

}  // namespace mr
