#include "garage/CustomizationManager.h"

#include "platform/Instance.h"

namespace mr {

void CustomizationManager::StatusButtonsBuyAndPlay() {}
void CustomizationManager::ChangeBuyButtonCar() {}
void CustomizationManager::ChangeStatusBuyPanel(std::string) {}
void CustomizationManager::ActiveCustoMizeManager() {}
void CustomizationManager::PassiveCustoMizeManager() {}
void CustomizationManager::RightColor() {}
void CustomizationManager::LeftColor() {}
void CustomizationManager::RightLicensePlate() {}
void CustomizationManager::LeftLicensePlate() {}
void CustomizationManager::RightHorn() {}
void CustomizationManager::LeftHorn() {}
void CustomizationManager::ChooseSelectionSpoiler() {}
void CustomizationManager::RemoveSelectionSpoilder() {}
void CustomizationManager::ChooseDarkenedWindow() {}
void CustomizationManager::RemoveDarkenedWindow() {}
void CustomizationManager::CheckCountTokensBuy() {}
void CustomizationManager::ChangeBuyButtonItems() {}
void CustomizationManager::BuyItemsForCurrentCar() {}
void CustomizationManager::Awake() {
    RegisterInstance(instance, this);
    countLicensePlate = int(licensePlate.size());
}
void CustomizationManager::RegisterOperations() {}

}  // namespace mr
