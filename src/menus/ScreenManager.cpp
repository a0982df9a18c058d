#include "menus/ScreenManager.h"

namespace mr {

void ScreenManager::Awake() { RegisterInstance(instance, this); }

void ScreenManager::RegisterOperations() {
    Register("ActiveNewScreen", &ScreenManager::ActiveNewScreen);
    Register("ActiveGameLevel", &ScreenManager::ActiveGameLevel);
    Register("ActiveNextScren", &ScreenManager::ActiveNextScren);
    Register("TimeStartLevel", &ScreenManager::TimeStartLevel);
    Register("EndStartLevel", &ScreenManager::EndStartLevel);
}

void ScreenManager::ActiveNewScreen(int _screenNumber) { nextScreen = _screenNumber; }
void ScreenManager::ActiveGameLevel(int) {}
void ScreenManager::ActiveNextScren() {}
void ScreenManager::TimeStartLevel() {}
void ScreenManager::EndStartLevel() {}
void ScreenManager::DressPlayerCar(GameObject*) {}

}  // namespace mr
