#include "menus/SelectedLevelManager.h"

namespace mr {

void SelectedLevelManager::StartGame() {}
void SelectedLevelManager::CheckLastFinishLevel() {}
void SelectedLevelManager::StatusButtons(int) {}
void SelectedLevelManager::CheckNewCountLives(char, int) {}
void SelectedLevelManager::Paint(int, bool, bool) {}

}  // namespace mr
