/*
 * Fills a CommandLine by walking argv once from left to right, where a flag with a value also
 * consumes the argument after it. The first unknown flag or bad value ends the walk with a
 * message, and fields set before that keep their new values. A valued flag given twice keeps the
 * later value. File and directory names are only checked for being present and not empty; nothing
 * is opened here.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace mr {

namespace {
// A decimal whole number from `min` to `max` filling all of `s`; false when it is not one or out of range.
bool ParseLong(std::string_view s, long min, long max, long& out) {
    // strtol needs a terminated string, and a view may end in the middle of one, as "2160" does in
    // "2160x1080".
    const std::string text(s);
    // strtol would skip a leading space and accept a plus sign, so both are refused beforehand. A
    // minus sign passes and is left to the range check.
    if (text.empty() || text[0] == ' ' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(text.c_str(), &end, 10);
    // On overflow strtol returns LONG_MAX or LONG_MIN, which could lie within the range, hence the
    // errno test. Text left over, as in "60x", is refused too.
    if (errno == ERANGE || !end || *end != 0 || end == text.c_str() || n < min || n > max) return false;
    out = n;
    return true;
}
// Succeeds only when the number fills the whole string. `out` is written even on failure, and the
// range is left to the caller.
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
            // Advancing `i` keeps the loop from reading the value as a flag. The next argument is
            // taken whatever it looks like: "--script --trace" names a file "--trace".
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
            // Written as a negated range so that "nan", which strtof accepts, fails as well.
            if (!value(v) || !ParseFloat(v, o.dt) || !(o.dt > 0 && o.dt <= 1))
                return "--dt needs a frame time in seconds (0 < S <= 1)";
            o.dtGiven = true;
        } else if (flag == "--frames") {
            long n;
            // The minimum of 0 means the "play on" value of -1 comes only from leaving the flag
            // out.
            if (!value(v) || !ParseLong(v, 0, LONG_MAX, n))
                return "--frames needs a whole number of frames from 0 to " + std::to_string(LONG_MAX);
            o.frames = n;
        } else if (flag == "--seed") {
            long n;
            if (!value(v) || !ParseLong(v, 0, LONG_MAX, n))
                return "--seed needs a whole number from 0 to " + std::to_string(LONG_MAX);
            o.seed = (unsigned long long)n;
        } else if (flag == "--script") {
            // An empty name is refused because an empty field means that the flag was not given.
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
            // Choosing a player also turns the autopilot on, so --autopilot is not needed beside
            // it.
            o.autopilot = true;
        } else if (flag == "--ads") {
            if (!value(v)) return "--ads needs play, finish, skip or fail";
            o.adResult = v;
            if (o.adResult != "play" && o.adResult != "finish" && o.adResult != "skip" && o.adResult != "fail")
                return "--ads needs play, finish, skip or fail, not '" + o.adResult + "'";
        } else if (flag == "--size") {
            long w = 0, h = 0;
            // A missing value becomes empty text, which has no 'x' and so gets the same message as
            // a malformed size.
            std::string_view text = value(v) ? v : "";
            // Splits at the first 'x'. "800x600x2" leaves "600x2" as the height, which ParseLong
            // refuses.
            size_t x = text.find('x');
            if (x == std::string_view::npos || !ParseLong(text.substr(0, x), 64, 8192, w) ||
                !ParseLong(text.substr(x + 1), 64, 8192, h))
                return "--size needs WxH in pixels from 64 to 8192 each, for example 2160x1080";
            o.width = int(w);
            o.height = int(h);
        } else {
            return "unknown flag '" + flag + "'";
        }
    }
    return std::nullopt;
}

}  // namespace mr
