#pragma once
// The game's debug log: lines go to the trace as "log" events and to a log
// file in the data directory (see LogFile), never to the terminal.
#include <string>

namespace mr {

class DebugLog {
public:
    static void Log(const std::string& text);
    // The log file's name inside the data directory.
    static constexpr const char* kFileName = "mazerally.log";
};

}  // namespace mr
