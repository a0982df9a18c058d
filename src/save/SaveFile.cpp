#include "save/SaveFile.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/DebugLog.h"
#include "engine/Storage.h"
#include "engine/Trace.h"

namespace mr {

namespace {

// Whether `file` is "<name>.tmp" followed by one or more digits.
bool IsLeftover(const std::string& file, const std::string& name) {
    const std::string prefix = name + ".tmp";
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

bool SaveFile::ReadBools(const Json& obj, const char* key, std::vector<bool>& out) {
    if (!obj.is_object() || !obj.contains(key)) return true;
    const Json& v = obj[key];
    if (!v.is_array()) return false;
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

bool SaveFile::Write(const std::string& name, const Json& j) {
    const std::string path = Path(name);
    if (heldPaths.count(path)) return Failed(name, "held back: an unusable file of that name could not be set aside");
    if (!Storage::WriteAtomic(path, ToJsonLine(j))) return Failed(name, std::strerror(errno));
    Trace::Emit("save", Json{{"file", name}});
    return true;
}

bool SaveFile::Failed(const std::string& name, const std::string& reason) {
    Trace::Emit("save_failed", Json{{"file", name}, {"reason", reason}});
    DebugLog::Log("save_failed " + name + ": " + reason);
    return false;
}

std::string SaveFile::KeepAside(const std::string& name) {
    const std::string path = Path(name);
    const std::string base = path + ".unreadable";
    std::string target = base;
    for (int n = 1; Storage::Exists(target); ++n) target = base + "." + std::to_string(n);
    if (Storage::Rename(path, target)) return target;
    heldPaths.insert(path);
    return std::string();
}

void SaveFile::RemoveLeftovers(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(Storage::persistentDataPath(), ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (IsLeftover(it->path().filename().string(), name)) fs::remove(it->path(), ec);
}

bool SaveFile::Open(const std::string& name, const std::function<bool(SaveRepair&)>& load,
                    const std::function<void()>& rewrite) {
    RemoveLeftovers(name);
    if (!Exists(name)) return false;
    SaveRepair repair(name);
    if (!load(repair)) {
        KeepAside(name);
        return false;
    }
    if (repair.Changed()) {
        for (const std::string& line : repair.Changes()) DebugLog::Log(line);
        KeepAside(name);
        if (rewrite) rewrite();
    }
    return true;
}

}  // namespace mr
