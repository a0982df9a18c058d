#pragma once
// Whole-file access to one save file in the persistent data directory.
#include <string>

#include "platform/Json.h"

namespace mr {

// Reads, writes and sets aside a save file named relative to the data directory.
class SaveFile {
public:
    // The data directory's path followed by the file name (plain concatenation).
    static std::string Path(const std::string& name);
    // Whether the file exists.
    static bool Exists(const std::string& name);
    // The whole text of the file; false when it cannot be read.
    static bool Read(const std::string& name, std::string& text);
    // Replaces the file atomically with `j` as one compact line and traces the save; false on failure.
    static bool Write(const std::string& name, const Json& j);
    // Renames an unusable file to "<name>.unreadable" (then ".1", ".2" ...), never over an earlier one;
    // returns the new path, empty when it could not be moved.
    static std::string KeepAside(const std::string& name);
};

}  // namespace mr
