/*
 * Runs the autopilot through a game session in a data directory of its own and copies what the
 * session's journal recorded into a plain result. The public methods differ in the saves they put
 * there, the level they ask for and the frames they allow; all of them then go through Play. The
 * directory is emptied first, so that a run does not start from the saves of an earlier one.
 */
#include "TrialRunner.h"

#include <cstdio>
#include <filesystem>

#include "SavePreparer.h"
#include "autopilot/AutopilotSession.h"
#include "play/LevelManager.h"
#include "engine/platform/Time.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"

namespace mr {

namespace {
// A fresh, empty data directory, ending with '/'.
std::string FreshDir(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path, ignored);
    return path.back() == '/' ? path : path + "/";
}
}  // namespace

TrialResult TrialRunner::Level(int level, unsigned long long seed) const {
    // Level index 4 with seed 7 gives level5-seed7, with -human added for the human-like player.
    // Distinct names keep trials that run side by side from emptying each other's directory.
    const std::string dir = FreshDir(workDir + "/level" + std::to_string(level + 1) + "-seed" + std::to_string(seed) +
                                     (humanLike ? "-human" : ""));
    SavePreparer().Prepare(dir, level);
    // The limit is 14400 frames, which is 240 seconds of play at the default dt of 1/60; a smaller
    // dt makes it cover less time.
    TrialResult r = Play(dir, seed, level, 60L * 240);
    r.level = level;
    return r;
}

TrialResult TrialRunner::Playthrough(unsigned long long seed) const {
    const std::string dir = FreshDir(workDir + "/playthrough-seed" + std::to_string(seed) + (humanLike ? "-human" : ""));
    // 540000 frames are 150 minutes at the default dt. The result's level stays -1, which marks a
    // playthrough.
    return Play(dir, seed, -1, 60L * 60 * 150);
}

TrialResult TrialRunner::FirstRunLevelOne(unsigned long long seed) const {
    const std::string dir = FreshDir(workDir + "/firstrun-seed" + std::to_string(seed) + (humanLike ? "-human" : ""));
    TrialResult r = Play(dir, seed, 0, 60L * 240);
    r.level = 0;
    return r;
}

TrialResult TrialRunner::Play(const std::string& dataDir, unsigned long long seed, int onlyLevel, long maxFrames) const {
    AutopilotSession::Options options;
    options.dataDir = dataDir;
    options.seed = seed;
    options.dt = dt;
    options.maxFrames = maxFrames;
    AutopilotSession session(options);
    session.pilot().onlyLevel = onlyLevel;
    session.pilot().driver.horizon = horizon;
    if (humanLike) session.pilot().driver.BeHumanLike(seed);
    long nextReport = 0;
    session.Run([&] {
        // With verboseEvery at 60, a line comes at the first call and then whenever the frame
        // count reaches 60, 120 and so on.
        if (verbose && session.frames() >= nextReport) {
            nextReport += verboseEvery;
            const GameSession* game = session.pilot().gameSession();
            // Both pointers can be null, so the values below fall back to 0 or -1.
            const LevelManager* lm = game ? game->level : nullptr;
            const LevelDriver& d = session.pilot().driver;
            std::printf("%6.1f s  %-8s level %d status %d time %.1f fuel %.1f flags %d/%d tokens %d  errand %d wait %d safe %d at %d,%d goal %d,%d steps %d stands %d\n",
                        double(session.frames()) * double(dt), session.pilot().phase().c_str(),
                        lm ? lm->currentLevel + 1 : 0, lm ? int(lm->statusCurrentLevel) : -1, lm ? lm->timeCount : 0.f,
                        lm ? lm->fuelCount : 0.f, lm ? lm->countCollectFlags : 0, lm ? lm->maxCountFlagInLevel : 0,
                        game ? game->wallet->tokensCount : -1, int(d.errand().kind),
                        int(d.plan().wait), int(d.plan().safe), d.plan().from.x, d.plan().from.y,
                        d.errand().goals.empty() ? 0 : d.errand().goals[0].x, d.errand().goals.empty() ? 0 : d.errand().goals[0].y,
                        int(d.plan().cells.size()), d.plan().Stands());
        }
        return false;
    });
    // This refers into the session, which ends with this method, so the lists are copied into the
    // result.
    const AutopilotJournal& journal = session.pilot().journal;
    TrialResult r;
    r.seed = seed;
    r.finished = session.pilot().finished();
    r.runs = journal.runs;
    r.continues = journal.continues;
    r.fuelPurchases = journal.fuelPurchases;
    r.tokensSpentOnFuel = journal.tokensSpentOnFuel;
    r.fuelBoughtBefore = journal.fuelBoughtBefore;
    r.tokensPaidByWins = journal.tokensPaidByWins;
    r.dryLevel = journal.dryLevel;
    const GameSession* game = session.pilot().gameSession();
    r.tokensAtEnd = game ? game->wallet->tokensCount : 0;
    r.frames = session.frames();
    return r;
}

}  // namespace mr
