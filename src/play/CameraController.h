#pragma once
// Keeps the level's view on the player's car, within the bounds of the maze; the car stands
// in the middle of what the band at the top of the screen leaves in view.
#include "engine/scene/Behaviour.h"

namespace mr {

class CameraController : public Cloneable<CameraController, Behaviour> {
public:
    GameObject* currentPlayer = nullptr;   // the car to follow, set at each level start
    float MinY = 0, MaxY = 0;              // bounds of the view's y
    float MinX = 0, MaxX = 0;              // bounds of the view's x
    float topBand = 0;                     // share of the screen's height that a solid band covers at the top

    // A value clamped to [lo, hi], testing the lower bound first (crossed bounds allowed).
    static float Clamp(float value, float lo, float hi);

protected:
    void LateUpdate() override;            // the follow step, after all frame steps
};

}  // namespace mr
