/*
 * Gives the save keepers one path for opening, checking and writing their files. Open clears
 * leftovers, runs the keeper's load, and falls back to the backup copy when the file is absent or
 * unusable. A file that fails, or whose values had to be repaired, is renamed aside before
 * anything takes its place. If that rename fails, its path enters heldPaths, which both Write and
 * OpenBackup consult so that the file is not written over.
 */
#include "save/SaveFile.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/DebugLog.h"
#include "engine/Json.h"
#include "engine/Storage.h"
#include "engine/Trace.h"
#include "save/SaveBackup.h"

namespace mr {

namespace {

// Whether `file` is "<name>.tmp" followed by one or more digits.
bool IsLeftover(const std::string& file, const std::string& name) {
    const std::string prefix = name + ".tmp";
    // At least one digit must follow: for "Data.json", "Data.json.tmp12" matches but
    // "Data.json.tmp" and "Data.json.bak.tmp3" do not.
    if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < file.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(file[i]))) return false;
    return true;
}

}  // namespace

std::string SaveFile::Path(const std::string& name) { return Storage::persistentDataPath() + name; }

bool SaveFile::Exists(const std::string& name) { return Storage::Exists(Path(name)); }

bool SaveFile::Read(const std::string& name, std::string& text) { return Storage::ReadAll(Path(name), text); }

bool SaveFile::Parse(const std::string& text, Json& out) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) return false;
    Json j;
    if (!ParseJson(text, j, maxDepth) || !j.is_object()) return false;
    out = std::move(j);
    return true;
}

bool SaveFile::HasKeys(const Json& obj, std::initializer_list<const char*> keys) {
    if (!obj.is_object()) return false;
    for (const char* key : keys)
        if (!obj.contains(key)) return false;
    return true;
}

bool SaveFile::ReadBools(const Json& obj, const char* key, std::vector<bool>& out) {
    // An absent key is no error and leaves `out` as it was; callers that need the key check
    // HasKeys first.
    if (!obj.is_object() || !obj.contains(key)) return true;
    const Json& v = obj[key];
    if (!v.is_array()) return false;
    // Collected apart, so a wrong entry halfway through leaves `out` unchanged.
    std::vector<bool> values;
    values.reserve(v.size());
    for (const Json& e : v) {
        if (!e.is_boolean()) return false;
        values.push_back(e.get<bool>());
    }
    out = std::move(values);
    return true;
}

Json SaveFile::Bools(const std::vector<bool>& values) {
    Json a = Json::array();
    for (bool b : values) a.push_back(b);
    return a;
}

std::string SaveFile::TextHash(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;   // FNV-1a, 64 bits
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // Sixteen hex digits, padded with zeros, and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

bool SaveFile::Write(const std::string& name, const Json& j) {
    const std::string path = Path(name);
    const std::string text = ToJsonLine(j);
    // Checked before the write, since the atomic replacement would destroy the file that could not
    // be moved.
    if (heldPaths.count(path)) return Failed(name, "held back: an unusable file of that name could not be set aside");
    if (!Storage::WriteAtomic(path, text)) return Failed(name, std::strerror(errno));
    Trace::Emit("save", Json{{"file", name}, {"hash", TextHash(text)}});
    return true;
}

bool SaveFile::Failed(const std::string& name, const std::string& reason) {
    ++failedWrites;
    Trace::Emit("save_failed", Json{{"file", name}, {"reason", reason}});
    DebugLog::Log("save_failed " + name + ": " + reason);
    return false;
}

std::string SaveFile::KeepAside(const std::string& name, const std::string& why) {
    const std::string path = Path(name);
    const std::string base = path + ".unreadable";
    std::string target = base;
    // With ".unreadable" and ".unreadable.1" already present, the loop stops at ".unreadable.2".
    for (int n = 1; Storage::Exists(target); ++n) target = base + "." + std::to_string(n);
    if (Storage::Rename(path, target)) {
        DebugLog::Log("save file " + name + " kept aside as " + target + ": " + why);
        return target;
    }
    DebugLog::Log("save file " + name + " " + why + ", and could not be set aside; it is not written over");
    // Nothing takes a path out again, so saves under this name fail until the program ends.
    heldPaths.insert(path);
    return std::string();
}

void SaveFile::RemoveLeftovers(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code overloads keep a missing directory from throwing; the loop is then skipped.
    fs::directory_iterator it(Storage::persistentDataPath(), ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (IsLeftover(it->path().filename().string(), name)) fs::remove(it->path(), ec);
}

// Repeats the tests of Parse in the same order to name the one that failed. A text that passes
// them all was refused by the keeper's own load, hence the last message.
std::string SaveFile::Fault(const std::string& name) {
    std::string text;
    Json j;
    if (!Read(name, text)) return "cannot be read";
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) return "begins with a byte-order mark";
    if (!ParseJson(text, j, maxDepth)) return "is not JSON (" + JsonFault(text, maxDepth) + ")";
    if (!j.is_object()) return "is not a JSON object";
    return "lacks a key the game always writes, or holds a value of the wrong type";
}

bool SaveFile::Open(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                    const std::function<void()>& rewrite) {
    RemoveLeftovers(name);
    // The backup is written atomically too, and its temporary names do not match the prefix of the
    // main file.
    RemoveLeftovers(SaveBackup::NameOf(name));
    if (Exists(name)) {
        if (LoadRepaired(name, load, rewrite)) {
            // Comes after any repair, so that the copy is taken from the rewritten file.
            SaveBackup::Keep(name);
            return true;
        }
        // Fault reads the file while the arguments are evaluated, before KeepAside renames it.
        KeepAside(name, Fault(name));
    }
    return OpenBackup(name, load, rewrite);
}

bool SaveFile::LoadRepaired(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                            const std::function<void()>& rewrite) {
    SaveRepair repair(name);
    if (!load(repair)) return false;
    if (repair.Changed()) {
        for (const std::string& line : repair.Changes()) DebugLog::Log(line);
        // The original has to be moved before `rewrite`, which puts the repaired values under the
        // same name. `load` must already have stored those values in the keeper, because `rewrite`
        // saves from there.
        KeepAside(name, "values brought into range on load");
        if (rewrite) rewrite();
    }
    return true;
}

bool SaveFile::OpenBackup(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                          const std::function<void()>& rewrite) {
    // Restore does not go through Write, so a held path has to be refused here as well.
    if (!SaveBackup::Exists(name) || heldPaths.count(Path(name))) return false;
    const std::string copy = SaveBackup::NameOf(name);
    if (SaveBackup::Restore(name) && LoadRepaired(name, load, rewrite)) {
        DebugLog::Log("save file " + name + ": loaded its last good copy " + copy);
        return true;
    }
    // The restored text now stands under the main name; moving it aside leaves that name free for
    // the next save.
    if (Exists(name)) KeepAside(name, "(restored from " + copy + ") " + Fault(name));
    DebugLog::Log("save file " + name + ": its last good copy " + copy + " cannot be used either; first-run values");
    return false;
}

}  // namespace mr
