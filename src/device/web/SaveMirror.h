#pragma once
// Keeps the save files in the browser's IndexedDB: every file that storage
// writes or renames is copied there at once, whole, in one transaction (the
// page puts them back into the data directory before the game starts).
#include <string>

namespace mr {

class SaveMirror {
public:
    // From now on, every changed file is mirrored.
    static void Install();
    // Copies one file's present content to IndexedDB, or removes it there when the file is gone.
    static void Mirror(const std::string& path);
};

}  // namespace mr
