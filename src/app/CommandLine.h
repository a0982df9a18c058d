#pragma once
// The command line of `mazerally`: flags, their values, and the refusal of
// anything unknown or malformed with a message naming it.
#include <optional>
#include <string>
#include <vector>

namespace mr {

struct CommandLine {
    bool headless = false;          // no window, no sound device
    float dt = 1.f / 60.f;          // fixed frame time (headless)
    bool dtGiven = false;           // --dt was given (window runs then use it too)
    long frames = -1;               // stop after this many frames (-1: play on)
    std::optional<unsigned long long> seed;   // seed of the game's random generator
    bool trace = false;             // JSON lines of game events on standard output
    std::string script;             // scripted input file
    std::string screenshot;         // PNG of the last drawn frame at the end
    int width = 2160, height = 1080;  // window / framebuffer size
    std::string dataDir;            // persistent data directory (empty: the XDG default)
    std::string artSheet;           // write every sprite into one PNG and stop
    std::string scene;              // start in a named scene ("visual-test", ...) instead of the game
    bool autopilot = false;         // the game plays itself
    std::string autopilotPlayer = "expert";   // as whom: "expert" sees the whole maze, "human" only the screen
    std::string adResult;           // advertisements: "play" in the overlay, or "finish", "skip", "fail" at once
    std::string levels;             // play the level maps of this folder instead of the shipped ones
    bool listObjects = false;       // at the end, name what a script can tap, press or drag on the screen shown
    bool help = false;              // print the usage and stop
    bool version = false;           // print the version and stop

    // Parses argv; on failure returns an error message naming the flag or value.
    static std::optional<std::string> Parse(int argc, char** argv, CommandLine& out);
    // The usage text: one line for each flag, then the key names a script takes.
    static std::string Usage();
};

}  // namespace mr
