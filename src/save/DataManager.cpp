/*
 * Gives each method an empty body: both ToJson methods return an empty JSON object, the methods
 * with a bool result report false, and the rest do nothing.
 */
#include "save/DataManager.h"

namespace mr {

Json DataManager::Cars::ToJson() const { return Json::object(); }
bool DataManager::Cars::FromJson(const Json&) { return false; }
bool DataManager::LoadData::FromJson(const Json&) { return false; }

void DataManager::Saved() {}
Json DataManager::ToJson() const { return Json::object(); }
void DataManager::Start() {}
bool DataManager::Load() { return false; }
bool DataManager::ReadFromFile(std::string&) { return false; }
void DataManager::CopyLoaded(const LoadData&) {}
void DataManager::DressPlates() {}
void DataManager::DressCars() {}

}  // namespace mr
