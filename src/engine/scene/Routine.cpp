/*
 * Builds the awaitables a routine suspends on, each stamped with the current frame so that no wait
 * ends in the frame that began it.
 */
#include "engine/scene/Routine.h"

#include "engine/platform/Time.h"

namespace mr {

RoutineAwait WaitFrame() { return {{RoutineWait::Frame, 0, Time::frameCount}}; }

RoutineAwait WaitSeconds(float seconds) {
    return {{RoutineWait::ScaledSeconds, Time::time + seconds, Time::frameCount}};
}

RoutineAwait WaitRealSeconds(float seconds) {
    return {{RoutineWait::RealSeconds, Time::realtimeSinceStartup + seconds, Time::frameCount}};
}

}  // namespace mr
