/*
 * Turns the argument list into a CommandLine, one flag at a time from left to right, and stops at
 * the first bad one with a message for the caller to print. Flags that need a value take the next
 * argument through a shared helper and check it before the loop goes on. Fields are written as
 * parsing proceeds, so the struct may be partly filled after an error, and a repeated flag
 * overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "device/headless/ScriptPlayer.h"

namespace mr {

namespace {
// A decimal whole number from `min` to `max` filling all of `s`; false when it is not one or out of range.
bool ParseLong(std::string_view s, long min, long max, long& out) {
    // strtol needs a terminated string, and a view cut out of WxH ends in the middle of its
    // argument.
    const std::string text(s);
    // strtol would accept a leading space or plus sign, so both are refused before it runs.
    if (text.empty() || text[0] == ' ' || text[0] == '+') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise refuse a
    // good number.
    errno = 0;
    long n = std::strtol(text.c_str(), &end, 10);
    if (errno == ERANGE || !end || *end != 0 || end == text.c_str() || n < min || n > max) return false;
    out = n;
    return true;
}
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    // The result is written even when the text is refused, so it counts only after a true return.
    out = std::strtof(s, &end);
    return end && *end == 0 && end != s;
}
}  // namespace

std::string CommandLine::Usage() {
    return "usage: mazerally [FLAG...]   (no flag: open the window and play)\n"
           "  --help, -h                    this text\n"
           "  --version                     the game's version\n"
           "  --data-dir DIR                where the save files live (default: $XDG_DATA_HOME/mazerally/)\n"
           "  --levels DIR                  play the level maps in DIR (checked first; their progress kept apart)\n"
           "  --headless                    no window and no sound; frames stepped as fast as possible\n"
           "  --dt S                        a fixed frame time of S seconds (windowed runs follow the wall clock)\n"
           "  --frames N                    stop after N frames (headless: 600 unless given)\n"
           "  --seed N                      seed the game's random numbers, so that a run repeats\n"
           "  --trace                       one JSON line per game event on standard output\n"
           "  --script FILE                 input from JSON lines: {\"at\": 5, \"tap\": \"PlayButton\"}; also\n"
           "                                press, drag (dx, dy in canvas units), release, and key (up, hold)\n"
           "  --list-objects                at the end, name what a script can tap, press or drag on the screen\n"
           "  --screenshot FILE             the last drawn frame as a PNG (headless: drawn without a display)\n"
           "  --size WxH                    window or picture size in pixels (default 2160x1080)\n"
           "  --autopilot                   the game plays itself\n"
           "  --autopilot-player WHO        expert (sees the whole maze) or human (the screen and radar, late and loose)\n"
           "  --ads play|finish|skip|fail   advertisements play in the overlay, or end at once that way\n"
           "  --scene NAME                  start in another scene: visual-test (the painter's test scene)\n"
           "  --art-sheet FILE              every sprite in one PNG, then stop\n"
           "Script keys: " + ScriptPlayer::KeyNames() + "\n";
}

std::optional<std::string> CommandLine::Parse(int argc, char** argv, CommandLine& o) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Advances the loop's own index, so the value is not read again as a flag. Whatever
        // follows is taken, even another flag: "--script --trace" names a file called --trace. At
        // the end of the list it returns false and leaves v null.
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
        else if (flag == "--version") o.version = true;
        else if (flag == "--list-objects") o.listObjects = true;
        else if (flag == "--dt") {
            // The range is tested as a negated whole because strtof also reads "nan", which fails
            // both comparisons and is refused this way. A value of 0.02 passes; 0 and 1.5 do not.
            if (!value(v) || !ParseFloat(v, o.dt) || !(o.dt > 0 && o.dt <= 1))
                return "--dt needs a frame time in seconds (0 < S <= 1)";
            o.dtGiven = true;
        } else if (flag == "--frames") {
            long n;
            // The minimum of 0 keeps a user from entering -1, which the field uses for playing on
            // without an end.
            if (!value(v) || !ParseLong(v, 0, LONG_MAX, n))
                return "--frames needs a whole number of frames from 0 to " + std::to_string(LONG_MAX);
            o.frames = n;
        } else if (flag == "--seed") {
            long n;
            if (!value(v) || !ParseLong(v, 0, LONG_MAX, n))
                return "--seed needs a whole number from 0 to " + std::to_string(LONG_MAX);
            o.seed = (unsigned long long)n;
        } else if (flag == "--script") {
            // An empty name is refused because an empty string in the field already means that no
            // script was given.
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
        } else if (flag == "--levels") {
            if (!value(v) || !*v) return "--levels needs a folder of level maps";
            o.levels = v;
        } else if (flag == "--scene") {
            if (!value(v) || !*v) return "--scene needs a scene name";
            o.scene = v;
        } else if (flag == "--autopilot-player") {
            if (!value(v)) return "--autopilot-player needs expert or human";
            o.autopilotPlayer = v;
            if (o.autopilotPlayer != "expert" && o.autopilotPlayer != "human")
                return "--autopilot-player needs expert or human, not '" + o.autopilotPlayer + "'";
            // Naming a player also turns the autopilot on, so --autopilot need not be given beside
            // it.
            o.autopilot = true;
        } else if (flag == "--ads") {
            if (!value(v)) return "--ads needs play, finish, skip or fail";
            o.adResult = v;
            if (o.adResult != "play" && o.adResult != "finish" && o.adResult != "skip" && o.adResult != "fail")
                return "--ads needs play, finish, skip or fail, not '" + o.adResult + "'";
        } else if (flag == "--size") {
            long w = 0, h = 0;
            // A missing value becomes empty text, which has no 'x' and so ends in the same message
            // as a malformed size.
            std::string_view text = value(v) ? v : "";
            size_t x = text.find('x');
            // "2160x1080" splits at index 4 into 2160 and 1080. The split is at the first 'x', so
            // "800x600x2" leaves "600x2", which ParseLong refuses for its trailing characters. The
            // upper limit of 8192 also makes the casts to int below lossless.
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
