#pragma once
// The autopilot as a behaviour on a root object of a scene, so that a window
// shows the game playing itself (attract mode) and `--autopilot` runs play.
#include <memory>

#include "autopilot/AutopilotPlayer.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class AutopilotBehaviour : public Cloneable<AutopilotBehaviour, Behaviour> {
public:
    // The autopilot shared by every scene of the session (the loading and the main scene).
    static AutopilotPlayer& Shared();
    // Wraps the game's scene builders so that each built scene carries the autopilot;
    // with `driveOnly` it leaves the menus to someone else (a script) and only drives.
    static void InstallInEveryScene(bool driveOnly = false);

protected:
    void Update() override;   // one step of the shared autopilot
};

}  // namespace mr
