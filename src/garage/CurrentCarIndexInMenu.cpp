#include "garage/CurrentCarIndexInMenu.h"

#include <algorithm>

#include "level/CarModelParts.h"
#include "garage/CustomizationManager.h"
#include "engine/contacts/Collider2D.h"

namespace mr {

// Only the garage's own car objects count: anything else of the world that touches the marker
// (a level still switched on behind the garage) leaves the current car alone.
void CurrentCarIndexInMenu::OnTriggerEnter2D(Collider2D& other) {
    GameObject* car = other.gameObject;
    CustomizationManager* custom = customization;
    if (!car) return;
    auto found = std::find_if(custom->cars.begin(), custom->cars.end(),
                              [car](const CarModelParts* model) { return model && model->gameObject == car; });
    if (found == custom->cars.end()) return;
    currentCarObj = car;
    custom->countCustomizeColor = (*found)->ColorCount();
    if (int shown = (*found)->ShownColor(); shown >= 0) custom->currentIndexColor = shown;
    custom->currentCarIndex = int(found - custom->cars.begin());
    custom->StatusButtonsBuyAndPlay();
}

}  // namespace mr
