#pragma once
// Whole-file access to one save file in the persistent data directory.
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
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
    // Whether the object `obj` holds every one of `keys` (the values the game cannot do without).
    static bool HasKeys(const Json& obj, std::initializer_list<const char*> keys);
    // Reads `key` of `obj` as an array of true/false into `out` when present; false on a wrong type.
    static bool ReadBools(const Json& obj, const char* key, std::vector<bool>& out);
    // The true/false entries as a JSON array.
    static Json Bools(const std::vector<bool>& values);
    // A short fingerprint of a file's text (the trace names each save's content by it).
    static std::string TextHash(const std::string& text);
    // Replaces the file atomically with `j` as one compact line and traces `save`; on a failed write, or
    // while an unusable file of that name could not be set aside, traces and logs `save_failed` and returns false.
    static bool Write(const std::string& name, const Json& j);
    // Traces and logs `save_failed` for `name` with `reason` and counts it; returns false.
    static bool Failed(const std::string& name, const std::string& reason);
    // Saves that could not be written in this session.
    static int FailedWrites() { return failedWrites; }
    // Renames an unusable file to "<name>.unreadable" (then ".1", ".2" ...), never over an earlier one, and logs
    // which file, `why` and where it went; returns the new path, empty when it could not be moved (the file is
    // then never written over).
    static std::string KeepAside(const std::string& name, const std::string& why = "cannot be used");
    // Removes temporary files "<name>.tmp<digits>" that an interrupted save left behind.
    static void RemoveLeftovers(const std::string& name);
    // Why the file `name` cannot be used, briefly.
    static std::string Fault(const std::string& name);
    // A keeper's start: removes leftovers and, when the file exists, runs `load`. When `load` brought values into
    // range, each change is logged, the original file is kept aside and `rewrite` saves the repaired values. After
    // a load that succeeded the file's last good copy is kept; when it fails the file is kept aside and the copy is
    // loaded in its place. True when the file or its copy was loaded; false leaves the first-run values.
    static bool Open(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                     const std::function<void()>& rewrite);

private:
    // Runs `load` with a repair record, logging, keeping aside and rewriting as Open says; false when it fails.
    static bool LoadRepaired(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                             const std::function<void()>& rewrite);
    // Puts the last good copy in place of the file `name` and loads it; false when there is none, or it cannot
    // be used either (it is then kept aside in its turn).
    static bool OpenBackup(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                           const std::function<void()>& rewrite);

    static inline std::set<std::string> heldPaths;   // unusable files that could not be set aside
    static inline int failedWrites = 0;              // saves not written in this session
};

}  // namespace mr
