#pragma once
// The loading scene's loader: waits 3 seconds, builds the main scene in the
// background with a progress bar, then switches by itself (preload) or when
// the player taps twice within half a second.
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class SceneBuild;
class UIImage;

class AsyncLoad : public Cloneable<AsyncLoad, Behaviour>, public IPointerClickHandler {
public:
    bool preLoadScene = false;                  // switch as soon as the load is ready, without a tap
    GameObject* clickToStartTheGame = nullptr;  // the invitation to start, shown once nearly loaded
    bool loadStatus = false;                    // the player asked to start: allow the switch
    UIImage* loadBar = nullptr;                 // the progress bar (fill amount 0..1)

    // A tap on the loading screen.
    void OnPointerClick(PointerEventData& e) override;

    float progress() const { return progressLoad; }
    int clicks() const { return countClick; }

protected:
    void Start() override;   // starts the load routine

private:
    Routine LoadRoutine();
    Routine CheckDoubleTap();

    int nextScene = 1;                   // build number of the main scene
    SceneBuild* asyncOperation = nullptr;   // the background build
    float progressLoad = 0;              // the build's progress / 0.9: 1 means ready
    int countClick = 0;                  // taps counted since the last reset
};

}  // namespace mr
