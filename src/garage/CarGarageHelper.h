#pragma once
// The sideways slide of a garage car while it is customized.
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class CustomizationManager;

// Slides its car aside while customized and back afterwards.
class CarGarageHelper : public Cloneable<CarGarageHelper, Behaviour> {
public:
    bool startCustomCurrentCar = false;   // the car is being customized and slides aside
    const CustomizationManager* customization = nullptr;   // holds the cars still while they scroll
    Vec2 startCustomPosCurrentCar;        // the point the car slides to while customized
    Vec2 lastPosCurrentCar;               // the car's rest point

protected:
    // Takes the rest point and the aside point from the car's local x.
    void Start() override;
    // Moves the car towards its point unless the carousel is scrolling.
    void Update() override;
};

}  // namespace mr
