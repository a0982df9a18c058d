/*
 * Computes a track's value at a given time and finds a controller's state by name with a linear
 * search.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace mr {

float AnimTrack::Sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimKey &a = keys[i - 1], &b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // Linear between neighbouring keys: 10 at 0 s and 20 at 2 s give 10 + 10 * 0.5 / 2 =
            // 12.5 at 0.5 s.
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace mr
