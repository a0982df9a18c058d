#pragma once
// Plays the autopilot headless in this process: one level from a prepared
// save, level 1 or the whole game from a first run.
#include <string>

#include "TrialResult.h"

namespace mr {

class TrialRunner {
public:
    std::string workDir = "/tmp/levelreport";   // data directories are made below this
    float dt = 1.f / 60;                        // seconds per frame
    bool verbose = false;                       // print what the autopilot does now and then
    int verboseEvery = 60;                      // frames between two such lines
    float horizon = 1.5f;                       // seconds the autopilot looks ahead of the enemy cars
    bool humanLike = false;                     // the human-like player instead of the expert

    // One try of level index `level` with the game seeded `seed`, the levels before it complete.
    TrialResult Level(int level, unsigned long long seed) const;
    // Every level in order from a first run.
    TrialResult Playthrough(unsigned long long seed) const;
    // One try of level 1 from a first run: no save files, so the first level's hints open as they come.
    TrialResult FirstRunLevelOne(unsigned long long seed) const;

private:
    // Plays a session in `dataDir` for at most `maxFrames`; `onlyLevel` as the autopilot takes it.
    TrialResult Play(const std::string& dataDir, unsigned long long seed, int onlyLevel, long maxFrames) const;
};

}  // namespace mr
