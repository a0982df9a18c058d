#pragma once
// Where the progress of a level folder played with --levels is kept: a folder of its own inside the
// game's data folder, so that the shipped game's saves stay as they are. It is named after the level
// folder and a hash of its full path, so two folders of the same name keep theirs apart.
#include <string>

namespace mr {

class LevelFolderSaves {
public:
    // The data folder for the levels of `levelFolder`, inside `dataDir` (which ends with its separator).
    static std::string DataDirectory(const std::string& dataDir, const std::string& levelFolder);

private:
    // The folder's name with every character but letters, digits, '.', '-' and '_' made '_'.
    static std::string SafeName(const std::string& name);
    // FNV-1a of `text`, 16 hexadecimal digits.
    static std::string Hash(const std::string& text);
};

}  // namespace mr
