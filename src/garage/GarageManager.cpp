#include "garage/GarageManager.h"

namespace mr {

void GarageManager::OpenGarage() {}
void GarageManager::ExitFromTheGarage() {}
void GarageManager::AllStatusForCurrentCar() {}
void GarageManager::CheckCurrectCarFuelCount() {}
void GarageManager::BuyCar() {}
void GarageManager::BuyCarShure() {}
void GarageManager::CheckCarStatusAndLoadNextScreen() {}
void GarageManager::BuyMoreFuelForCurrentCar() {}
void GarageManager::StartGameLevel() {}
void GarageManager::ClosePanelStartGameLevel() {}
void GarageManager::StartSmoothMove() {}
void GarageManager::RightScroll() {}
void GarageManager::LeftScroll() {}
void GarageManager::OnBeginDrag(PointerEventData&) {}
void GarageManager::OnDrag(PointerEventData&) {}
void GarageManager::Start() {}
void GarageManager::RegisterOperations() {}
void GarageManager::CheckCountLives(char, int) {}
Routine GarageManager::TimeLoadGameLevel(bool) { co_return; }
Routine GarageManager::SmoothRotateArrow() { co_return; }
Routine GarageManager::SmoothMove() { co_return; }
void GarageManager::ShowPriceOfCentredCar() {}
bool GarageManager::StrippedPrice(int, std::string&) { return false; }
void GarageManager::SetFuelPanelBlocking(bool) {}

}  // namespace mr
