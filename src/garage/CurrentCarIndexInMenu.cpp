#include "garage/CurrentCarIndexInMenu.h"

#include <algorithm>

#include "garage/CustomizationManager.h"
#include "engine/contacts/Collider2D.h"

namespace mr {

// Only the garage's own car objects count: anything else of the world that touches the marker
// (a level still switched on behind the garage) leaves the current car alone.
void CurrentCarIndexInMenu::OnTriggerEnter2D(Collider2D& other) {
    GameObject* car = other.gameObject;
    CustomizationManager* custom = customization;
    if (!car) return;
    auto found = std::find(custom->cars.begin(), custom->cars.end(), car);
    if (found == custom->cars.end()) return;
    currentCarObj = car;
    custom->countCustomizeColor = car->childCount();
    for (int c = 0; c < car->childCount(); ++c)
        if (car->GetChild(c)->activeSelf()) {
            custom->currentIndexColor = c;
            break;
        }
    custom->currentCarIndex = int(found - custom->cars.begin());
    custom->StatusButtonsBuyAndPlay();
}

}  // namespace mr
