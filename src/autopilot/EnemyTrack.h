#pragma once
// Where one enemy car will be: its patrol replayed ahead of time from its
// position, its waypoint loop, the waypoint it drives to and its speed.
#include <vector>

#include "engine/math/Math.h"

namespace mr {

class EnemyMotion;

struct EnemyTrack {
    Vec2 position;              // where the enemy is now
    std::vector<Vec2> loop;     // its waypoints in driving order (the loop closes)
    int indexTarget = 0;        // the waypoint it drives to
    float speed = 2;            // world units per second
    float turnPause = 1.f / 60; // seconds it stands on a waypoint while it turns (one frame)
    bool straight = false;      // guessed by eye: it goes straight on at `velocity`, the loop unknown
    Vec2 velocity;              // world units per second, for a straight guess
    float since = 0;            // seconds since the patrol's state above was seen: it has driven on that long
    float held = 0;             // seconds it stands from then on (held in smoke) before driving on its round

    // The track of a live enemy car (its current position and waypoint).
    static EnemyTrack Of(const EnemyMotion& enemy);
    // Its position `seconds` from now if it goes on patrolling.
    Vec2 At(float seconds) const;
};

}  // namespace mr
