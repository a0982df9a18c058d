#pragma once
// Whole-file access to one save file in the persistent data directory.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "save/SaveRepair.h"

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
    // Deepest nesting of arrays and objects a save file may have (the files use three levels).
    static constexpr int maxDepth = 32;
    // Parses a save file's text: one JSON object, without a byte-order mark, nested at most maxDepth deep;
    // false otherwise.
    static bool Parse(const std::string& text, Json& out);
    // Reads `key` of `obj` as an array of true/false into `out` when present; false on a wrong type.
    static bool ReadBools(const Json& obj, const char* key, std::vector<bool>& out);
    // The true/false entries as a JSON array.
    static Json Bools(const std::vector<bool>& values);
    // Replaces the file atomically with `j` as one compact line and traces `save`; on a failed write, or
    // while an unusable file of that name could not be set aside, traces and logs `save_failed` and returns false.
    static bool Write(const std::string& name, const Json& j);
    // Traces and logs `save_failed` for `name` with `reason`; returns false.
    static bool Failed(const std::string& name, const std::string& reason);
    // Renames an unusable file to "<name>.unreadable" (then ".1", ".2" ...), never over an earlier one;
    // returns the new path, empty when it could not be moved (the file is then never written over).
    static std::string KeepAside(const std::string& name);
    // Removes temporary files "<name>.tmp<digits>" that an interrupted save left behind.
    static void RemoveLeftovers(const std::string& name);
    // A keeper's start: removes leftovers and, when the file exists, runs `load`, keeping the file aside
    // when that fails; true when the file was loaded. When `load` brought values into range, each change
    // is logged, the original file is kept aside and `rewrite` saves the repaired values.
    static bool Open(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                     const std::function<void()>& rewrite);

private:
    static inline std::set<std::string> heldPaths;   // unusable files that could not be set aside
};

}  // namespace mr
