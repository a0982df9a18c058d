// First runs as new players meet them, over many seeds (label "soak"): from a
// fresh data directory the autopilot plays the first three levels, and no run
// may leave the car standing for 10 s of play while the thumb pushes the joystick.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "autopilot/AutopilotSession.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/Time.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "scenes/GameSession.h"

namespace mr {
namespace {

constexpr float kStuckSeconds = 10;   // play time a pushed joystick may leave the car standing

class FirstRunSeeds : public ::testing::TestWithParam<unsigned> {};

TEST_P(FirstRunSeeds, TheAutopilotWinsTheFirstThreeLevelsAndThePushedCarNeverStandsStill) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mazerally-firstrun-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        AutopilotSession::Options options;
        options.dataDir = dir.string() + "/";
        options.seed = GetParam();
        options.maxFrames = 60L * 60 * 8;
        AutopilotSession session(options);
        const AutopilotJournal& journal = session.pilot().journal;
        float standing = 0, longest = 0;   // seconds of play the pushed car has stood, now and at most
        Vec2 last{-1e9f, -1e9f};
        int stuckLevel = -1;
        session.Run([&] {
            const GameSession* game = session.pilot().gameSession();
            const LevelManager* level = game ? game->level : nullptr;
            if (level && level->statusCurrentLevel == StatusCurrentLevel::process && Time::timeScale > 0 &&
                level->levelHelper && level->levelHelper->carPlayer && session.pilot().driver.pushing()) {
                const Vec2 at = level->levelHelper->carPlayer->transform.position().xy();
                standing = at == last ? standing + Time::deltaTime : 0;
                last = at;
                if (standing > longest) longest = standing;
                if (standing >= kStuckSeconds) stuckLevel = level->currentLevel;
            } else {
                standing = 0;
            }
            return stuckLevel >= 0 || (journal.WinsOf(0) && journal.WinsOf(1) && journal.WinsOf(2));
        });
        EXPECT_EQ(stuckLevel, -1) << "the car stood " << kStuckSeconds << " s with the joystick pushed on level "
                                  << stuckLevel + 1;
        EXPECT_GE(journal.WinsOf(0), 1) << "level 1 not won";
        EXPECT_GE(journal.WinsOf(1), 1) << "level 2 not won";
        EXPECT_GE(journal.WinsOf(2), 1) << "level 3 not won";
        std::cout << "seed " << GetParam() << ": " << session.frames() << " frames, runs " << journal.runs.size()
                  << ", longest standing push " << longest << " s\n";
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

INSTANTIATE_TEST_SUITE_P(Seeds1To50, FirstRunSeeds, ::testing::Range(1u, 51u));

}  // namespace
}  // namespace mr
