#include "garage/CurrentCarIndexInMenu.h"

#include "garage/CustomizationManager.h"
#include "platform/Collider2D.h"

namespace mr {

void CurrentCarIndexInMenu::OnTriggerEnter2D(Collider2D& other) {
    GameObject* car = other.gameObject;
    CustomizationManager* custom = CustomizationManager::instance;
    if (!car || !custom) return;
    currentCarObj = car;
    custom->countCustomizeColor = car->childCount();
    for (int c = 0; c < car->childCount(); ++c)
        if (car->GetChild(c)->activeSelf()) {
            custom->currentIndexColor = c;
            break;
        }
    for (size_t i = 0; i < custom->cars.size(); ++i)
        if (custom->cars[i] == car) {
            custom->currentCarIndex = int(i);
            custom->StatusButtonsBuyAndPlay();
            return;
        }
}

}  // namespace mr
