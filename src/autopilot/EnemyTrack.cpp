#include "autopilot/EnemyTrack.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "play/EnemyMotion.h"

namespace mr {

EnemyTrack EnemyTrack::Of(const EnemyMotion& enemy) {
    EnemyTrack track;
    track.position = enemy.gameObject->transform.position().xy();
    for (GameObject* waypoint : enemy.targets)
        if (waypoint) track.loop.push_back(waypoint->transform.position().xy());
    track.indexTarget = enemy.indexTarget;
    track.speed = enemy.speed;
    track.held = std::max(enemy.heldSeconds, 0.f);
    return track;
}

Vec2 EnemyTrack::At(float seconds) const {
    if (straight) return position + velocity * std::max(seconds, 0.f);
    seconds += since;
    // Held in smoke, it stands before it drives on.
    if (held > 0) seconds -= held;
    const int n = int(loop.size());
    if (n == 0 || speed <= 0 || seconds <= 0) return position;
    Vec2 p = position;
    int i = ((indexTarget % n) + n) % n;
    float left = seconds;
    // Every pass either ends the walk or spends a pause, so a loop of one point also ends.
    for (int guard = 0; guard < 100000; ++guard) {
        const float d = Vec2::Distance(p, loop[size_t(i)]);
        if (d > 0) {
            const float drive = d / speed;
            if (drive >= left) return Vec2::MoveTowards(p, loop[size_t(i)], speed * left);
            left -= drive;
            p = loop[size_t(i)];
        }
        if (left <= turnPause) return p;
        left -= turnPause;
        i = (i + 1) % n;
    }
    return p;
}

}  // namespace mr
