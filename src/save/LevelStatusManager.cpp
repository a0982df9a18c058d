#include "save/LevelStatusManager.h"

namespace mr {

bool LevelStatusManager::LoadData::FromJson(const Json&) { return false; }
void LevelStatusManager::Saved() {}
Json LevelStatusManager::ToJson() const { return Json::object(); }
void LevelStatusManager::Start() {}
bool LevelStatusManager::Load() { return false; }
bool LevelStatusManager::ReadFromFile(std::string&) { return false; }
void LevelStatusManager::StatusButtons(int) {}

}  // namespace mr
