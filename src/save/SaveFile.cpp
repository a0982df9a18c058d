#include "save/SaveFile.h"

#include "platform/Storage.h"
#include "platform/Trace.h"

namespace mr {

std::string SaveFile::Path(const std::string& name) { return Storage::persistentDataPath() + name; }

bool SaveFile::Exists(const std::string& name) { return Storage::Exists(Path(name)); }

bool SaveFile::Read(const std::string& name, std::string& text) { return Storage::ReadAll(Path(name), text); }

bool SaveFile::Write(const std::string& name, const Json& j) {
    bool ok = Storage::WriteAtomic(Path(name), ToJsonLine(j));
    Trace::Emit("save", Json{{"file", name}});
    return ok;
}

std::string SaveFile::KeepAside(const std::string& name) {
    const std::string base = Path(name) + ".unreadable";
    std::string target = base;
    for (int n = 1; Storage::Exists(target); ++n) target = base + "." + std::to_string(n);
    return Storage::Rename(Path(name), target) ? target : std::string();
}

}  // namespace mr
