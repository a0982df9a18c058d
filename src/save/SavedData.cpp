/*
 * Bodies that do nothing: loading and parsing report failure, saving writes nothing and ToJson
 * gives an empty object.
 */
#include "save/SavedData.h"

namespace mr {

bool SavedData::LoadData::FromJson(const Json&) { return false; }

void SavedData::Saved() {}

Json SavedData::ToJson() const { return Json::object(); }

void SavedData::Start() {}

bool SavedData::Load() { return false; }

bool SavedData::ReadFromFile(std::string&) { return false; }

}  // namespace mr
