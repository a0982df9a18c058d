/*
 * Sends a line to the trace first, then to one log file shared by all callers, whose path is set
 * anew at every call.
 */
#include "engine/data/DebugLog.h"

#include "engine/data/Json.h"
#include "engine/data/LogFile.h"
#include "engine/data/Storage.h"
#include "engine/data/Trace.h"

namespace mr {

void DebugLog::Log(const std::string& text) {
    Json fields = Json::object();
    fields["text"] = text;
    Trace::Emit("log", fields);
    static LogFile file;
    file.Use(Storage::persistentDataPath() + kFileName);
    file.Write(text);
}

}  // namespace mr
