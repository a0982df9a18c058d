/*
 * Keeps the completion flags of the levels in a JSON file and lights a button for each completed
 * level. Start lights the first button and hands SaveFile::Open a callback to Load, which checks
 * the text before it changes any flag. Flags beyond the levels present are set aside and written
 * back behind the others by ToJson, which Saved uses for the whole file.
 */
#include "save/LevelStatusManager.h"

#include <algorithm>

#include "engine/Json.h"
#include "save/SaveFile.h"

namespace mr {

bool LevelStatusManager::LoadData::FromJson(const Json& j) {
    return j.is_object() && SaveFile::ReadBools(j, "statusLevelComply", statusLevelComply);
}

Json LevelStatusManager::ToJson() const {
    Json j = Json::object();
    std::vector<bool> all = statusLevelComply;
    all.insert(all.end(), beyondLevels.begin(), beyondLevels.end());
    j["statusLevelComply"] = SaveFile::Bools(all);
    return j;
}

void LevelStatusManager::Saved() { SaveFile::Write(fileName, ToJson()); }

void LevelStatusManager::Start() {
    // Button 1 is lit whatever the file holds; the loaded levels light the rest.
    StatusButtons(0);
    SaveFile::Open(fileName, ToJson(), [this](const std::string& text, SaveRepair& repair) { return Load(text, repair); },
                   [this] { Saved(); });
}

void LevelStatusManager::WriteFirstRun() {
    statusLevelComply.assign(statusLevelComply.size(), false);
    beyondLevels.clear();
    Saved();
    relocked();
}

bool LevelStatusManager::Load(const std::string& text, SaveRepair& repair) {
    Json j;
    LoadData data;
    // The order matters: the keys can be looked up only once the text has parsed, and the flags
    // are read last. A failure returns before any member has changed.
    if (!SaveFile::Parse(text, j) || !SaveFile::HasKeys(j, {"statusLevelComply"}) ||
        !data.FromJson(j))
        return false;
    // The limit is never below the number of levels, so a large level list keeps all its flags.
    repair.Cut("statusLevelComply", data.statusLevelComply, std::max(maxEntries, statusLevelComply.size()));
    for (size_t i = 0; i < statusLevelComply.size(); ++i) {
        if (i < data.statusLevelComply.size()) statusLevelComply[i] = data.statusLevelComply[i];
        // Also runs for levels the file has no entry for, which keep the flag they had.
        if (statusLevelComply[i]) StatusButtons(int(i));
    }
    beyondLevels.assign(data.statusLevelComply.begin() + long(std::min(statusLevelComply.size(), data.statusLevelComply.size())),
                        data.statusLevelComply.end());
    return true;
}

void LevelStatusManager::StatusButtons(int index) {
    levelCompleteShown(index);
}

}  // namespace mr
