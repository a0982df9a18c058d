#pragma once
// The whole game played in this process, headless, by the autopilot: a data
// directory, a seed, the game's scenes with the autopilot in each, and a fixed
// frame time. Tools and tests use it; `mazerally --autopilot` does the same
// through the game's own drivers.
#include <functional>
#include <string>

#include "autopilot/AutopilotPlayer.h"

namespace mr {

class AutopilotSession {
public:
    // How a session is played.
    struct Options {
        std::string dataDir;        // the persistent data directory (made when missing)
        unsigned long long seed = 1;  // the game's random generator
        float dt = 1.f / 60;        // seconds per frame
        long maxFrames = 60L * 60 * 90;   // frames at most (90 minutes of game time)
    };

    // Opens the game's first scene with the autopilot in it; the autopilot starts afresh.
    explicit AutopilotSession(const Options& options);
    // Drops the scenes.
    ~AutopilotSession();
    AutopilotSession(const AutopilotSession&) = delete;
    AutopilotSession& operator=(const AutopilotSession&) = delete;

    // The autopilot playing (configure it before the first step).
    AutopilotPlayer& pilot();
    // One frame of the game.
    void Step();
    // Frames until the autopilot has finished, `stop` holds, or the frame limit; the frames stepped.
    long Run(const std::function<bool()>& stop = nullptr);
    // Frames stepped so far.
    long frames() const { return stepped; }

private:
    Options options;   // as given
    long stepped = 0;  // frames stepped
};

}  // namespace mr
