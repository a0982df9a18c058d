/*
 * Loads save files through a chain of fallbacks and writes them back whole. Open tries the file
 * itself, then its backup, each through LoadRepaired, which runs the caller's loader and has
 * repaired values saved again. A file that cannot be used is renamed by KeepAside; if the rename
 * fails, its path enters heldPaths and WriteText refuses it from then on, so the player's data is
 * not written over. WriteText reports its failures through Failed, whose counter other code can
 * poll.
 */
#include "save/SaveFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/data/DebugLog.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "engine/data/Trace.h"
#include "save/SaveBackup.h"
#include "save/SaveBatch.h"

namespace mr {

namespace {

// Whether `file` is "<name>.tmp" followed by one or more digits.
bool IsLeftover(const std::string& file, const std::string& name) {
    const std::string prefix = name + ".tmp";
    // The bare prefix is refused as well: for "a.json", "a.json.tmp12" is a leftover, "a.json.tmp"
    // is not.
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
    // Checked before parsing, so the mark is refused whatever the parser would make of it.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) return false;
    // Parsing into a local leaves out untouched when the text is refused.
    Json j;
    if (!ParseJson(text, j, maxDepth) || !j.is_object()) return false;
    out = std::move(j);
    return true;
}

bool SaveFile::ReadBools(const Json& obj, const char* key, std::vector<bool>& out) {
    // A missing key counts as success and leaves out as it was, so the caller's default stands.
    if (!obj.is_object() || !obj.contains(key)) return true;
    const Json& v = obj[key];
    if (!v.is_array()) return false;
    // Gathered separately, so that [true, 1] returns false without half-filling out.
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
    // The unsigned char keeps bytes above 127 from being sign-extended, and the product wraps
    // modulo 2^64, as the hash needs.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

bool SaveFile::Write(const std::string& name, const Json& j) {
    // While a batch is open, true means only that the text was handed over, not that it was
    // written.
    if (SaveBatch::Open()) {
        SaveBatch::Hold(name, ToJsonLine(j));
        return true;
    }
    return WriteText(name, ToJsonLine(j));
}

bool SaveFile::WriteText(const std::string& name, const std::string& text) {
    const std::string path = Path(name);
    if (heldPaths.count(path)) return Failed(name, "held back: an unusable file of that name could not be set aside");
    // errno is read straight after the failed call, before tracing or logging can change it.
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

// Number 0 gives the plain ".unreadable" path and 2 gives ".unreadable.2"; AsideNumbers reads the
// same scheme back.
std::string SaveFile::AsidePath(const std::string& base, int number) {
    return number == 0 ? base : base + "." + std::to_string(number);
}

std::vector<int> SaveFile::AsideNumbers(const std::string& base) {
    namespace fs = std::filesystem;
    const fs::path basePath(base);
    const std::string stem = basePath.filename().string();
    std::vector<int> numbers;
    // With an error_code, a directory that cannot be listed ends the loop instead of throwing.
    std::error_code ec;
    fs::directory_iterator it(basePath.parent_path(), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // A suffix must be one to nine digits, which keeps std::stoi within an int:
        // ".unreadable.12" gives 12, while ten digits are passed over.
        if (file == stem) numbers.push_back(0);
        else if (file.size() > stem.size() + 1 && file.compare(0, stem.size() + 1, stem + ".") == 0 &&
                 file.size() - stem.size() - 1 <= 9 &&
                 std::all_of(file.begin() + long(stem.size() + 1), file.end(),
                             [](unsigned char c) { return std::isdigit(c); }))
            numbers.push_back(std::stoi(file.substr(stem.size() + 1)));
    }
    // Directory order is unspecified, and KeepAside relies on the newest number being last and the
    // oldest first.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string SaveFile::KeepAside(const std::string& name, const std::string& why) {
    const std::string path = Path(name);
    const std::string base = path + ".unreadable";
    std::vector<int> numbers = AsideNumbers(base);
    // Numbers keep climbing after old copies are removed: with 1, 2 and 3 present the next is 4,
    // although 0 is free.
    const int next = numbers.empty() ? 0 : numbers.back() + 1;   // after the newest: never over an earlier one
    const std::string target = AsidePath(base, next);
    if (Storage::Rename(path, target)) {
        DebugLog::Log("save file " + name + " kept aside as " + target + ": " + why);
        numbers.push_back(next);
        std::error_code ec;
        // With 0, 1, 2 and the new 3 the size is 4, so only i = 0 meets i + 3 < 4 and the plain
        // ".unreadable" goes. Adding on the left avoids the unsigned wrap that size() - keptAside
        // would give for a short list.
        for (size_t i = 0; i + keptAside < numbers.size(); ++i)   // the oldest go
            if (std::filesystem::remove(AsidePath(base, numbers[i]), ec) && Storage::changed)
                Storage::changed(AsidePath(base, numbers[i]));
        return target;
    }
    DebugLog::Log("save file " + name + " " + why + ", and could not be set aside; it is not written over");
    heldPaths.insert(path);
    return std::string();
}

void SaveFile::RemoveLeftovers(const std::string& name) {
    namespace fs = std::filesystem;
    if (!Storage::HoldDataDirectory()) return;   // another game's save may be in flight
    std::error_code ec;
    fs::directory_iterator it(Storage::persistentDataPath(), ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (IsLeftover(it->path().filename().string(), name)) fs::remove(it->path(), ec);
}

std::string SaveFile::Fault(const std::string& name) {
    std::string text;
    if (const std::string fault = Storage::ReadFault(Path(name)); !fault.empty()) return fault;
    if (!Read(name, text)) return "cannot be read";
    return TextFault(text);
}

std::string SaveFile::TextFault(const std::string& text) {
    Json j;
    // Text shorter than three bytes simply compares unequal, so no length check is needed.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) return "begins with a byte-order mark";
    if (!ParseJson(text, j, maxDepth)) return "is not JSON (" + JsonFault(text, maxDepth) + ")";
    if (!j.is_object()) return "is not a JSON object";
    // Text that gets here also passes Parse, so by elimination the loader's own checks refused it.
    return "lacks a key the game always writes, or holds a value of the wrong type";
}

std::vector<std::string> SaveFile::DuplicateKeys(const std::string& text) {
    // The parse below is given no depth limit, so text that nests too deeply is turned away first.
    if (JsonNestsDeeperThan(text, maxDepth)) return {};
    std::vector<std::set<std::string>> open;   // the keys met so far in each object being read (arrays: none)
    std::set<std::string> twice;
    std::vector<std::string> found;
    auto see = [&](int, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        // Arrays push a set too, though it stays empty, so that each end event pops the set its
        // own start pushed.
        if (event == Event::object_start || event == Event::array_start) open.emplace_back();
        else if ((event == Event::object_end || event == Event::array_end) && !open.empty()) open.pop_back();
        else if (event == Event::key && !open.empty()) {
            const std::string key = parsed.get<std::string>();
            // In {"a":1,"a":2,"a":3} the second "a" is reported and the third is not, because
            // twice already holds it. The same key in two sibling objects is no duplicate, as each
            // object has its own set.
            if (!open.back().insert(key).second && twice.insert(key).second) found.push_back(key);
        }
        return true;
    };
    // Passing false makes malformed text yield a discarded value instead of an exception.
    Json ignored = Json::parse(text, see, false);
    (void)ignored;
    return found;
}

bool SaveFile::Open(const std::string& name, const Json& shape, const Loader& load,
                    const std::function<void()>& rewrite) {
    SaveBatch::Complete();   // saves that belong together, cut off by the end of the last game
    RemoveLeftovers(name);
    RemoveLeftovers(SaveBackup::NameOf(name));
    if (Exists(name)) {
        std::string text;
        bool repaired = false;
        if (Read(name, text) && LoadRepaired(name, text, load, rewrite, repaired)) {
            if (!repaired) SaveBackup::Keep(name);   // a repaired copy never replaces the last good one
            return true;
        }
        // Moves the file away before the backup takes its place. If that fails, the path is held
        // and OpenBackup loads the copy without writing it.
        KeepAside(name, Fault(name));
    }
    return OpenBackup(name, shape, load, rewrite);
}

bool SaveFile::LoadRepaired(const std::string& name, const std::string& text, const Loader& load,
                            const std::function<void()>& rewrite, bool& repaired) {
    SaveRepair repair(name);
    // A refusal leaves before anything is logged or renamed; the caller decides what becomes of
    // the file.
    if (!load(text, repair)) return false;
    for (const std::string& key : DuplicateKeys(text))
        DebugLog::Log("save file " + name + ": key \"" + key + "\" appears more than once; the last one is used");
    repaired = repair.Changed();
    if (repaired) {
        for (const std::string& line : repair.Changes()) DebugLog::Log(line);
        // Must come before rewrite, which would otherwise replace the original values on disk. If
        // the rename fails, WriteText refuses the path, and the repaired values live on in memory
        // only.
        KeepAside(name, "values brought into range on load");
        if (rewrite) rewrite();
    }
    return true;
}

bool SaveFile::OpenBackup(const std::string& name, const Json& shape, const Loader& load,
                          const std::function<void()>& rewrite) {
    if (!SaveBackup::Exists(name)) return false;
    const std::string copyName = SaveBackup::NameOf(name);
    std::string copy, why;
    Json parsed;
    if (!Read(copyName, copy)) why = Fault(copyName);
    else if (!Parse(copy, parsed)) why = TextFault(copy);
    else
        for (const auto& [key, value] : shape.items())
            if (why.empty() && !parsed.contains(key)) why = "lacks the key \"" + key + "\"";
    const bool writable = heldPaths.count(Path(name)) == 0;
    bool repaired = false;
    if (why.empty()) {
        // Done before loading because LoadRepaired may set aside the file called name, not the
        // copy, and so needs it in place. A failure is only logged, since the copy's text is
        // already in memory.
        if (writable && !Storage::WriteAtomic(Path(name), copy))
            DebugLog::Log("save file " + name + ": its last good copy could not be put back: " + std::strerror(errno));
        if (LoadRepaired(name, copy, load, rewrite, repaired)) {
            DebugLog::Log("save file " + name + ": loaded its last good copy " + copyName);
            return true;
        }
        why = TextFault(copy);
        if (writable && Exists(name)) KeepAside(name, "(restored from " + copyName + ") " + why);
    }
    DebugLog::Log("save file " + name + ": its last good copy " + copyName + " " + why +
                  "; it cannot be used either; first-run values");
    return false;
}

}  // namespace mr
