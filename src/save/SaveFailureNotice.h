#pragma once
// The short message that tells the player, once a session, that the saves are failing.
#include "engine/scene/Behaviour.h"

namespace mr {

// Shows its banner for a few seconds the first time a save cannot be written; never again afterwards.
class SaveFailureNotice : public Cloneable<SaveFailureNotice, Behaviour> {
public:
    // The message shown.
    static constexpr const char* kText = "progress cannot be saved";
    // Seconds of real time the banner stays up.
    static constexpr double kSeconds = 4;

    GameObject* banner = nullptr;   // the message, hidden until a save fails

protected:
    // Notes the failures before this scene, which are not its to tell.
    void Awake() override;
    // Hides the banner.
    void Start() override;
    // Shows the banner once a save has failed, and hides it again after kSeconds.
    void Update() override;

private:
    int failuresBefore = 0; // saves that had failed when the scene was built
    bool shown = false;     // the banner has been shown this session
    double hideAt = 0;      // real time at which the banner goes
};

}  // namespace mr
