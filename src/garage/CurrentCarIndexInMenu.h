#pragma once
// The garage's centre marker: finds the car that comes to rest in the centre.
#include "engine/scene/Behaviour.h"

namespace mr {

class CustomizationManager;

class Collider2D;

// Makes the car object whose trigger meets the centre marker the current car.
class CurrentCarIndexInMenu : public Cloneable<CurrentCarIndexInMenu, Behaviour> {
public:
    GameObject* currentCarObj = nullptr;   // the car object last detected
    CustomizationManager* customization = nullptr;   // told which car is centred

    // A car object entered the centre.
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace mr
