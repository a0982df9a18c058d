/*
 * Copies a save file's text to a backup beside it, provided the file can be read.
 */
#include "save/SaveBackup.h"

#include "engine/data/Storage.h"
#include "save/SaveFile.h"

namespace mr {

std::string SaveBackup::NameOf(const std::string& name) { return name + ".bak"; }

bool SaveBackup::Exists(const std::string& name) { return SaveFile::Exists(NameOf(name)); }

bool SaveBackup::Keep(const std::string& name) {
    std::string text, copy;
    if (!SaveFile::Read(name, text)) return false;
    // An equal copy counts as success and spares a write; a missing or differing one is replaced.
    if (SaveFile::Read(NameOf(name), copy) && copy == text) return true;
    return Storage::WriteAtomic(SaveFile::Path(NameOf(name)), text);
}

}  // namespace mr
