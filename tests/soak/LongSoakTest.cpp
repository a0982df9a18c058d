// Hours of play in one process (label "soak"): the autopilot plays every level in order three
// times, each from a first run, and the resident memory sampled every 60 s of game time stays
// within 10 % of what it was once the first playthrough was done. (The main scene keeps every level
// it has built, about 0.4 MiB each, so memory climbs through the first playthrough by design; what
// must not happen is growth after that.) Run under the sanitizers by `scripts/test --soak`, where a
// bad access also ends the run with a report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "autopilot/AutopilotSession.h"

namespace mr {
namespace {

// Resident memory of this process in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr int kPasses = 3;              // times every level is played
constexpr int kChapterLevels = 20;      // levels of the first chapter
constexpr double kSampleSeconds = 60;   // game time between two samples

TEST(LongSoak, ThreePlaythroughsKeepResidentMemoryWithinTenPercentOfItsSizeAfterTheFirst) {
    std::random_device random;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("mazerally-longsoak-" + std::to_string(random()));
    std::vector<double> samples;   // every sample, in order
    int afterChapter = -1;         // index of the first sample after the first chapter
    int baseline = -1;             // index of the last sample of the first playthrough
    double gameSeconds = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        AutopilotSession::Options options;
        options.dataDir = (root / ("pass" + std::to_string(pass))).string() + "/";
        options.seed = 31 + unsigned(pass);
        options.maxFrames = 60L * 60 * 60 * 3;   // three hours of game time at most per pass
        AutopilotSession session(options);
        int wins = 0;
        session.pilot().journal.onOutcome = [&](const LevelOutcome& run) {
            wins += run.result == StatusCurrentLevel::win;
            if (pass == 0 && run.result == StatusCurrentLevel::win && run.level == kChapterLevels - 1 && afterChapter < 0)
                afterChapter = int(samples.size());
        };
        double nextSample = gameSeconds + kSampleSeconds;
        session.Run([&] {
            const double now = gameSeconds + double(session.frames()) * options.dt;
            if (now >= nextSample) {
                samples.push_back(ResidentMiB());
                nextSample += kSampleSeconds;
            }
            return false;
        });
        gameSeconds += double(session.frames()) * options.dt;
        if (pass == 0) baseline = int(samples.size()) - 1;
        std::cout << "[ figures  ] pass " << pass + 1 << ": " << session.frames() << " frames, " << samples.size()
                  << " samples so far, resident " << ResidentMiB() << " MiB\n";
        EXPECT_TRUE(session.pilot().finished()) << "pass " << pass << " stopped doing " << session.pilot().phase();
        EXPECT_EQ(wins, 60) << "pass " << pass;
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    ASSERT_GE(afterChapter, 0) << "the first chapter was never finished";
    ASSERT_LT(size_t(afterChapter), samples.size());
    ASSERT_GE(baseline, afterChapter);
    const double base = samples[size_t(baseline)];
    const double peak = *std::max_element(samples.begin() + baseline, samples.end());
    std::cout << "[ figures  ] " << gameSeconds / 3600 << " h of game time, " << samples.size()
              << " samples; resident memory: first sample " << samples.front() << " MiB, after the first chapter "
              << samples[size_t(afterChapter)] << " MiB, after the first playthrough " << base << " MiB, highest since "
              << peak << " MiB, last " << samples.back() << " MiB\n";
    EXPECT_GE(gameSeconds, 3 * 3600.0 * 0.95) << "fewer hours of play than the soak is meant to cover";
    EXPECT_LE(peak, base * 1.10) << "resident memory grew by more than 10 % after the first playthrough";
}

}  // namespace
}  // namespace mr
