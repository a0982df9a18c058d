#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mr {

namespace {
bool ParseLong(const char* s, long& out) {
    char* end = nullptr;
    out = std::strtol(s, &end, 10);
    return end && *end == 0 && end != s;
}
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    out = std::strtof(s, &end);
    return end && *end == 0 && end != s;
}
}  // namespace

std::string CommandLine::Usage() {
    return "usage: mazerally [--headless] [--dt S] [--frames N] [--seed N] [--trace] [--script FILE]\n"
           "                 [--screenshot FILE] [--size WxH] [--data-dir DIR] [--art-sheet FILE]\n"
           "                 [--scene NAME] [--autopilot] [--autopilot-player expert|human]\n"
           "                 [--ads play|finish|skip|fail]\n";
}

std::optional<std::string> CommandLine::Parse(int argc, char** argv, CommandLine& o) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        auto value = [&](const char*& v) -> bool {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (flag == "--headless") o.headless = true;
        else if (flag == "--trace") o.trace = true;
        else if (flag == "--autopilot") o.autopilot = true;
        else if (flag == "--help" || flag == "-h") o.help = true;
        else if (flag == "--dt") {
            if (!value(v) || !ParseFloat(v, o.dt) || !(o.dt > 0 && o.dt <= 1))
                return "--dt needs a frame time in seconds (0 < S <= 1)";
            o.dtGiven = true;
        } else if (flag == "--frames") {
            long n;
            if (!value(v) || !ParseLong(v, n) || n < 0) return "--frames needs a whole number of frames (>= 0)";
            o.frames = n;
        } else if (flag == "--seed") {
            long n;
            if (!value(v) || !ParseLong(v, n) || n < 0) return "--seed needs a whole number (>= 0)";
            o.seed = (unsigned long long)n;
        } else if (flag == "--script") {
            if (!value(v) || !*v) return "--script needs a file";
            o.script = v;
        } else if (flag == "--screenshot") {
            if (!value(v) || !*v) return "--screenshot needs a file";
            o.screenshot = v;
        } else if (flag == "--art-sheet") {
            if (!value(v) || !*v) return "--art-sheet needs a file";
            o.artSheet = v;
        } else if (flag == "--data-dir") {
            if (!value(v) || !*v) return "--data-dir needs a directory";
            o.dataDir = v;
        } else if (flag == "--scene") {
            if (!value(v) || !*v) return "--scene needs a scene name";
            o.scene = v;
        } else if (flag == "--autopilot-player") {
            if (!value(v)) return "--autopilot-player needs expert or human";
            o.autopilotPlayer = v;
            if (o.autopilotPlayer != "expert" && o.autopilotPlayer != "human")
                return "--autopilot-player needs expert or human, not '" + o.autopilotPlayer + "'";
            o.autopilot = true;
        } else if (flag == "--ads") {
            if (!value(v)) return "--ads needs play, finish, skip or fail";
            o.adResult = v;
            if (o.adResult != "play" && o.adResult != "finish" && o.adResult != "skip" && o.adResult != "fail")
                return "--ads needs play, finish, skip or fail, not '" + o.adResult + "'";
        } else if (flag == "--size") {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            if (!value(v) || std::sscanf(v, "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 64 ||
                h < 64 || w > 8192 || h > 8192)
                return "--size needs WxH in pixels, for example 2160x1080";
            o.width = w;
            o.height = h;
        } else {
            return "unknown flag '" + flag + "'";
        }
    }
    return std::nullopt;
}

}  // namespace mr
