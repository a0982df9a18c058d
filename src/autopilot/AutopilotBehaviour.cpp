#include "autopilot/AutopilotBehaviour.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace mr {

AutopilotPlayer& AutopilotBehaviour::Shared() {
    static AutopilotPlayer pilot;
    return pilot;
}

void AutopilotBehaviour::Update() {
    if (Scene* s = gameObject->scene()) Shared().Step(*s);
}

}  // namespace mr
