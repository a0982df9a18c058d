#pragma once
// Plays the real game headless from a script and reads back what it traced:
// one JSON object per line, with the events in the order they happened.
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineRun.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"

namespace mr::testing {

// The trace of one run.
struct GameTrace {
    int exitCode = -1;
    std::string output;            // everything the run printed
    std::vector<Json> events;      // the trace lines that parsed, in order

    // Every event of kind `ev`.
    std::vector<Json> Of(const std::string& ev) const {
        std::vector<Json> found;
        for (const Json& e : events)
            if (e.value("ev", "") == ev) found.push_back(e);
        return found;
    }
    // The values of the events of kind `ev` (for status: the names, in order).
    std::vector<std::string> Statuses() const {
        std::vector<std::string> names;
        for (const Json& e : Of("status")) names.push_back(e.value("value", ""));
        return names;
    }
    // Index of the first event of kind `ev` with `value` at or after index `from` (-1 when none).
    int Find(const std::string& ev, const Json& value, int from = 0) const {
        for (size_t i = size_t(std::max(0, from)); i < events.size(); ++i)
            if (events[i].value("ev", "") == ev && events[i].contains("value") && events[i]["value"] == value)
                return int(i);
        return -1;
    }
    // Whether points were counted before the first `process`: an item lay on the car's start cell.
    bool PickedUpBeforePlay() const {
        const int play = Find("status", "process");
        for (int i = 0; i < play; ++i)
            if (events[size_t(i)].value("ev", "") == "points" && events[size_t(i)].value("value", 0) > 0) return true;
        return false;
    }
    // The seconds at event `index`.
    float At(int index) const { return index < 0 ? -1 : events[size_t(index)].value("t", -1.f); }
};

// The script lines that get past the loading scene: a double tap once the main scene is ready.
inline std::string PastLoading() {
    return "{\"at\": 4.5, \"tap\": \"TapToStart\"}\n{\"at\": 4.7, \"tap\": \"TapToStart\"}\n";
}

// A tap on an object at a second of game time.
inline std::string Tap(double at, const std::string& object) {
    std::ostringstream line;
    line << "{\"at\": " << at << ", \"tap\": \"" << object << "\"}\n";
    return line.str();
}

// A key held for a moment at a second of game time.
inline std::string Key(double at, const std::string& key) {
    std::ostringstream line;
    line << "{\"at\": " << at << ", \"key\": \"" << key << "\", \"hold\": 0.3}\n";
    return line.str();
}

// The trace of a finished run: its exit code, its output and the trace lines that parse.
inline GameTrace TraceOf(const GameRun& run) {
    GameTrace trace;
    trace.exitCode = run.exitCode;
    trace.output = run.output;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        Json j;
        if (!line.empty() && line[0] == '{' && ParseJson(line, j) && j.is_object()) trace.events.push_back(j);
    }
    return trace;
}

// Runs the game headless with a fixed seed, the script and the trace, for `seconds` of 1/60 s frames.
inline GameTrace PlayScript(const TempDir& dir, const std::string& dataDir, const std::string& script, double seconds,
                            unsigned seed = 1, const std::string& extra = "") {
    std::string scriptFile = dir.Write("script-" + std::to_string(seed) + ".jsonl", script);
    return TraceOf(RunGame("--headless --seed " + std::to_string(seed) + " --data-dir " + dataDir + " --script " +
                           scriptFile + " --trace --frames " + std::to_string(long(seconds * 60)) + " " + extra));
}

// A save file of the data directory, parsed (null when missing or unreadable).
inline Json SaveFile(const std::string& dataDir, const std::string& name) {
    std::string text;
    Json j;
    if (!Storage::ReadAll(dataDir + "/" + name, text) || !ParseJson(text, j)) return Json();
    return j;
}

}  // namespace mr::testing
