#pragma once
// The last good copy of a save file, "<name>.bak" beside it: kept after every load that succeeded
// and loaded (and put back where it can be) when the file itself cannot be used.
#include <string>

namespace mr {

// Keeps and restores the last good copy of a save file named relative to the data directory.
class SaveBackup {
public:
    // The copy's file name: "<name>.bak".
    static std::string NameOf(const std::string& name);
    // Whether a copy of `name` exists.
    static bool Exists(const std::string& name);
    // Copies the file `name` to its backup, atomically and only when the copy's content differs;
    // false when the copy could not be written.
    static bool Keep(const std::string& name);
};

}  // namespace mr
