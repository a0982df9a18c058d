#pragma once
// The autopilot as a behaviour on a root object of a scene, so that a window
// shows the game playing itself (attract mode) and `--autopilot` runs play.
#include <memory>

#include "autopilot/AutopilotPlayer.h"
#include "platform/Behaviour.h"

namespace mr {

class AutopilotBehaviour : public Cloneable<AutopilotBehaviour, Behaviour> {
public:
    // The autopilot shared by every scene of the session (the loading and the main scene).
    static AutopilotPlayer& Shared();
    // Wraps every registered scene builder so that each built scene carries the autopilot.
    static void InstallInEveryScene();

protected:
    void Update() override;   // one step of the shared autopilot
};

}  // namespace mr
