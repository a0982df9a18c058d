#pragma once
// The level status: which phase the level screen is in; only `process` lets the level play.
#include <cstdint>

namespace mr {

// The nine phases of a level, from no level at all to a tutorial hint over a lost run.
enum class StatusCurrentLevel : int32_t {
    menu = 0,            // no level is being played
    start = 1,           // the level is being set up; nothing moves
    process = 2,         // the level is being played
    pause = 3,           // the pause menu is open
    win = 4,             // the car reached the parking
    nullTime = 5,        // the time ran out
    collisionEnemy = 6,  // the car touched an enemy car (traced "collsionEmemy")
    nullFuel = 7,        // the fuel ran out
    tutorialStatus = 8,  // a tutorial hint over a lost run
};

// The status's name in the trace ("process"; a crash keeps its old spelling).
constexpr const char* StatusName(StatusCurrentLevel status) {
    switch (status) {
        case StatusCurrentLevel::menu: return "menu";
        case StatusCurrentLevel::start: return "start";
        case StatusCurrentLevel::process: return "process";
        case StatusCurrentLevel::pause: return "pause";
        case StatusCurrentLevel::win: return "win";
        case StatusCurrentLevel::nullTime: return "nullTime";
        case StatusCurrentLevel::collisionEnemy: return "collsionEmemy";
        case StatusCurrentLevel::nullFuel: return "nullFuel";
        case StatusCurrentLevel::tutorialStatus: return "tutorialStatus";
    }
    return "unknown";
}

}  // namespace mr
