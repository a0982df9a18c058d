/*
 * Collects saves while a batch is open and writes them together when the outermost one closes.
 * Several saves first go into a journal, which is removed once the files have been written.
 * Complete replays a journal left behind, so it has to run before the save files are read, or a
 * half-written set would be loaded. The depth and the held texts are static and shared by all
 * batches.
 */
#include "save/SaveBatch.h"

#include <cerrno>
#include <cstring>

#include "engine/data/DebugLog.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "save/SaveFile.h"

namespace mr {

SaveBatch::SaveBatch() { ++depth; }

SaveBatch::~SaveBatch() {
    // An inner batch only lowers the depth: with two open, the first to close writes nothing and
    // the second writes everything held.
    if (--depth == 0) Commit();
}

void SaveBatch::Hold(const std::string& name, const std::string& text) {
    for (auto& [file, content] : held)
        if (file == name) {
            // The replaced text keeps its first place in the order, so each file is written once
            // per batch, with its latest content.
            content = text;
            return;
        }
    held.emplace_back(name, text);
}

void SaveBatch::Commit() {
    const auto saves = std::move(held);
    held.clear();
    const std::string journal = SaveFile::Path(fileName);
    bool journaled = false;
    // A lone save has no other file it must agree with, so it needs no journal.
    if (saves.size() > 1) {
        Json entries = Json::array();
        for (const auto& [file, text] : saves) entries.push_back(Json{{"file", file}, {"text", text}});
        journaled = Storage::WriteAtomic(journal, ToJsonLine(Json{{"saves", entries}}));
        if (!journaled) DebugLog::Log(std::string(fileName) + " could not be written: " + std::strerror(errno));
    }
    for (const auto& [file, text] : saves) SaveFile::WriteText(file, text);
    // Removed last: a stop before this point leaves the journal, and the next start writes the
    // same texts again.
    if (journaled) Storage::Remove(journal);
}

bool SaveBatch::PlainName(const std::string& name) {
    const std::string ending = ".json";
    // "Records.json" passes; "a/b.json" has a slash, ".json" has nothing before the ending, and
    // the journal's own name is refused.
    return name.size() > ending.size() && name.find('/') == std::string::npos && name != fileName &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0 && name[0] != '.';
}

void SaveBatch::Complete() {
    if (!Storage::HoldDataDirectory()) return;   // another game's batch may be in flight
    SaveFile::RemoveLeftovers(fileName);
    const std::string journal = SaveFile::Path(fileName);
    if (!Storage::Exists(journal)) return;
    std::string text;
    Json j;
    std::string written;
    if (Storage::ReadAll(journal, text) && ParseJson(text, j) && j.is_object() && j.contains("saves") &&
        j["saves"].is_array()) {
        for (const Json& save : j["saves"])
            if (save.is_object() && save.value("file", Json()).is_string() && save.value("text", Json()).is_string() &&
                PlainName(save["file"].get<std::string>())) {
                SaveFile::WriteText(save["file"].get<std::string>(), save["text"].get<std::string>());
                written += " " + save["file"].get<std::string>();
            }
        DebugLog::Log(std::string("saves that belong together, cut off by the end of the last game, completed:") +
                      written);
    } else {
        DebugLog::Log(std::string(fileName) + " cannot be used; removed");
    }
    // An unusable journal goes too, and a replayed one must not stay, or a later start would put
    // its old texts over newer saves.
    Storage::Remove(journal);
}

}  // namespace mr
