/*
 * Steps one AutopilotPlayer, made on first use and shared by all instances, while the object is in
 * a scene.
 */
#include "autopilot/AutopilotBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace mr {

AutopilotPlayer& AutopilotBehaviour::Shared() {
    static AutopilotPlayer pilot;
    return pilot;
}

void AutopilotBehaviour::Update() {
    if (Scene* s = gameObject->scene()) Shared().Step(*s);
}

}  // namespace mr
