/*
 * Turns the file's completion flags into lit level buttons and the flags back into one stored
 * list. Start lights the first button, then loads, and Take lights more for each completed level.
 * Entries past the levels present wait in a second list that ToJson appends again, so progress
 * saved with more levels survives.
 */
#include "save/LevelProgress.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "save/RecordFields.h"

namespace mr {

LevelProgress::LevelProgress() : SaveKeeper(fileName, {"statusLevelComply"}) {}

Json LevelProgress::ToJson() const {
    Stored all{statusLevelComply};
    all.statusLevelComply.insert(all.statusLevelComply.end(), beyondLevels.begin(), beyondLevels.end());
    return RecordToJson(all);
}

void LevelProgress::Start() {
    // Button 1 is lit whatever the file holds; the loaded levels light the rest.
    StatusButtons(0);
    OpenFile();
}

void LevelProgress::WriteFirstRun() {
    statusLevelComply.assign(statusLevelComply.size(), false);
    beyondLevels.clear();
    Saved();
    relocked();
}

bool LevelProgress::Take(const Json& file, SaveRepair& repair) {
    Stored data;
    if (!RecordFromJson(file, data)) return false;
    repair.Cut("statusLevelComply", data.statusLevelComply, std::max(maxEntries, statusLevelComply.size()));
    for (size_t i = 0; i < statusLevelComply.size(); ++i) {
        if (i < data.statusLevelComply.size()) statusLevelComply[i] = data.statusLevelComply[i];
        if (statusLevelComply[i]) StatusButtons(int(i));
    }
    // With 10 levels and 12 entries, entries 10 and 11 go here; with 8 entries the smaller size
    // makes the range empty instead of starting past the end.
    beyondLevels.assign(data.statusLevelComply.begin() + long(std::min(statusLevelComply.size(), data.statusLevelComply.size())),
                        data.statusLevelComply.end());
    return true;
}

void LevelProgress::StatusButtons(int index) {
    levelCompleteShown(index);
}

}  // namespace mr
