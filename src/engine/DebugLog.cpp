/*
 * Sends each text to the trace and appends it to a log file, flushing line by line.
 */
#include "engine/DebugLog.h"

#include <fstream>

#include "engine/Json.h"
#include "engine/Storage.h"
#include "engine/Trace.h"

namespace mr {

void DebugLog::Log(const std::string& text) {
    Json fields = Json::object();
    fields["text"] = text;
    Trace::Emit("log", fields);
    static std::ofstream file;
    static std::string openPath;
    std::string path = Storage::persistentDataPath() + kFileName;
    // Also true on the first call; append mode keeps lines already in the file.
    if (openPath != path) {
        file.close();
        file.open(path, std::ios::app);
        openPath = path;
    }
    if (file) file << text << '\n' << std::flush;
}

}  // namespace mr
