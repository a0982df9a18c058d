#pragma once
// Whole-file access to one save file in the persistent data directory.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"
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
    // A short fingerprint of a file's text (the trace names each save's content by it).
    static std::string TextHash(const std::string& text);
    // Replaces the file atomically with `j` as one compact line and traces `save`; on a failed write, or
    // while an unusable file of that name could not be set aside, traces and logs `save_failed` and returns false.
    static bool Write(const std::string& name, const Json& j);
    // Replaces the file atomically with `text`, traced and logged as Write says (while a SaveBatch is open, Write
    // hands its text to the batch, which ends here).
    static bool WriteText(const std::string& name, const std::string& text);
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
    // Loads a save file's text into a keeper, noting out-of-range values in the repair record; false when the
    // text cannot be used.
    using Loader = std::function<bool(const std::string& text, SaveRepair& repair)>;
    // A keeper's start: removes leftovers (while no other game holds the folder) and, when the file exists,
    // runs `load` on its text. When `load` brought values into range, each change is logged, the original file
    // is kept aside and `rewrite` saves the repaired values. After a load that succeeded without repair the
    // file's last good copy is kept; when the file cannot be used it is kept aside (if it can be) and its copy
    // loaded instead, provided the copy holds every key of `shape` (what the keeper writes). True when the
    // file or its copy was loaded; false leaves the first-run values.
    static bool Open(const std::string& name, const Json& shape, const Loader& load,
                     const std::function<void()>& rewrite);
    // The keys that `text` holds more than once in one object, each named once (a parser keeps the last).
    static std::vector<std::string> DuplicateKeys(const std::string& text);
    // At most this many set-aside copies of one file are kept (the newest).
    static constexpr int keptAside = 3;

private:
    // Runs `load` on `text` with a repair record, logging, keeping aside and rewriting as Open says; false when
    // it fails. `repaired` tells whether values were brought into range.
    static bool LoadRepaired(const std::string& name, const std::string& text, const Loader& load,
                             const std::function<void()>& rewrite, bool& repaired);
    // Loads the last good copy of `name` and, where the file can be written, puts it in the file's place; false
    // when there is none, or it cannot be used either (it is then kept aside in its turn).
    static bool OpenBackup(const std::string& name, const Json& shape, const Loader& load,
                           const std::function<void()>& rewrite);
    // Why `text`, read from `name`, cannot be used, briefly.
    static std::string TextFault(const std::string& text);
    // The numbers of the set-aside copies of a file at `base` ("<path>.unreadable" is 0), in ascending order.
    static std::vector<int> AsideNumbers(const std::string& base);
    // The path of set-aside copy `number` of `base`.
    static std::string AsidePath(const std::string& base, int number);

    static inline std::set<std::string> heldPaths;   // unusable files that could not be set aside
    static inline int failedWrites = 0;              // saves not written in this session
};

}  // namespace mr
