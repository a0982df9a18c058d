/*
 * Joins a keeper's file name, needed keys and its own ToJson and Take to SaveFile's steps for
 * opening and writing.
 */
#include "save/SaveKeeper.h"

#include "engine/data/Json.h"
#include "save/SaveFile.h"

namespace mr {

SaveKeeper::SaveKeeper(const char* fileName, std::initializer_list<const char*> neededKeys)
    : file(fileName), needed(neededKeys) {}

void SaveKeeper::Saved() const { SaveFile::Write(file, ToJson()); }

bool SaveKeeper::OpenFile() {
    // ToJson() runs before anything is loaded; its keys are the ones a backup copy must hold.
    return SaveFile::Open(file, ToJson(), [this](const std::string& text, SaveRepair& repair) { return Load(text, repair); },
                          [this] { Saved(); });
}

bool SaveKeeper::Load(const std::string& text, SaveRepair& repair) {
    Json j;
    if (!SaveFile::Parse(text, j)) return false;
    for (const char* key : needed)
        if (!j.contains(key)) return false;
    return Take(j, repair);
}

}  // namespace mr
