/*
 * Forwards each update of the carrying object to one process-wide player, whose state therefore
 * outlives scene changes.
 */
#include "autopilot/AutopilotBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace mr {

AutopilotPlayer& AutopilotBehaviour::Shared() {
    static AutopilotPlayer pilot;
    return pilot;
}

void AutopilotBehaviour::Update() {
    if (Scene* s = gameObject->scene()) Shared().Step(*s);
}

}  // namespace mr
