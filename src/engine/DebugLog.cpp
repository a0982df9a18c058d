/*
 * Sends each text to the trace first, then to a log file in the data directory.
 */
#include "engine/DebugLog.h"

#include "engine/Json.h"
#include "engine/LogFile.h"
#include "engine/Storage.h"
#include "engine/Trace.h"

namespace mr {

void DebugLog::Log(const std::string& text) {
    Json fields = Json::object();
    fields["text"] = text;
    Trace::Emit("log", fields);
    static LogFile file;
    // Named on every call, since the data directory can be changed between calls.
    file.Use(Storage::persistentDataPath() + kFileName);
    file.Write(text);
}

}  // namespace mr
