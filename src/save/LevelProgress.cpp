#include "save/LevelProgress.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "save/SaveFile.h"

namespace mr {

bool LevelProgress::LoadData::FromJson(const Json& j) {
    return j.is_object() && SaveFile::ReadBools(j, "statusLevelComply", statusLevelComply);
}

Json LevelProgress::ToJson() const {
    Json j = Json::object();
    std::vector<bool> all = statusLevelComply;
    all.insert(all.end(), beyondLevels.begin(), beyondLevels.end());
    j["statusLevelComply"] = SaveFile::Bools(all);
    return j;
}

void LevelProgress::Saved() { SaveFile::Write(fileName, ToJson()); }

void LevelProgress::Start() {
    // Button 1 is lit whatever the file holds; the loaded levels light the rest.
    StatusButtons(0);
    SaveFile::Open(fileName, ToJson(), [this](const std::string& text, SaveRepair& repair) { return Load(text, repair); },
                   [this] { Saved(); });
}

void LevelProgress::WriteFirstRun() {
    statusLevelComply.assign(statusLevelComply.size(), false);
    beyondLevels.clear();
    Saved();
    relocked();
}

bool LevelProgress::Load(const std::string& text, SaveRepair& repair) {
    Json j;
    LoadData data;
    if (!SaveFile::Parse(text, j) || !SaveFile::HasKeys(j, {"statusLevelComply"}) ||
        !data.FromJson(j))
        return false;
    repair.Cut("statusLevelComply", data.statusLevelComply, std::max(maxEntries, statusLevelComply.size()));
    for (size_t i = 0; i < statusLevelComply.size(); ++i) {
        if (i < data.statusLevelComply.size()) statusLevelComply[i] = data.statusLevelComply[i];
        if (statusLevelComply[i]) StatusButtons(int(i));
    }
    beyondLevels.assign(data.statusLevelComply.begin() + long(std::min(statusLevelComply.size(), data.statusLevelComply.size())),
                        data.statusLevelComply.end());
    return true;
}

void LevelProgress::StatusButtons(int index) {
    levelCompleteShown(index);
}

}  // namespace mr
