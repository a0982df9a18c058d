// Hours of play in one process (label "soak"): the autopilot plays every level in order, three
// times or more for three hours of game time at least, each from a first run, and the memory
// sampled every 60 s of game time stays within 10 % of what it was once the first playthrough was
// done. (The main scene keeps every level it has built, about 0.4 MiB each, so memory climbs
// through the first playthrough by design; what must not happen is growth after that.) Run under
// the sanitizers by `scripts/test --soak`, where a bad access also ends the run with a report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "autopilot/AutopilotSession.h"

#if defined(__SANITIZE_ADDRESS__)
#define MAZERALLY_SOAK_ASAN 1
// The sanitizer runtime's count of heap bytes in use (its header does not come with g++).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace mr {
namespace {

// Resident memory of this process in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The memory the check follows: resident memory; under AddressSanitizer, whose quarantine and shadow
// make resident memory swing by hundreds of MiB, the heap bytes in use instead.
double TrackedMiB() {
#ifdef MAZERALLY_SOAK_ASAN
    return double(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    return ResidentMiB();
#endif
}

// What TrackedMiB follows, for the figures.
const char* const kTracked =
#ifdef MAZERALLY_SOAK_ASAN
    "heap in use (AddressSanitizer build)";
#else
    "resident memory";
#endif

constexpr int kPasses = 3;              // times every level is played at least
constexpr double kHours = 3;            // hours of game time played at least (more playthroughs if needed)
constexpr int kChapterLevels = 20;      // levels of the first chapter
constexpr double kSampleSeconds = 60;   // game time between two samples

TEST(LongSoak, ThreeHoursOfPlaythroughsKeepMemoryWithinTenPercentOfItsSizeAfterTheFirst) {
    std::random_device random;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("mazerally-longsoak-" + std::to_string(random()));
    std::vector<double> samples;   // every sample of TrackedMiB, in order
    std::vector<double> resident;  // resident memory at the same moments
    int afterChapter = -1;         // index of the first sample after the first chapter
    int baseline = -1;             // index of the last sample of the first playthrough
    double gameSeconds = 0;
    int pass = 0;
    for (; pass < kPasses || gameSeconds < kHours * 3600; ++pass) {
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
                samples.push_back(TrackedMiB());
                resident.push_back(ResidentMiB());
                nextSample += kSampleSeconds;
            }
            return false;
        });
        gameSeconds += double(session.frames()) * options.dt;
        if (pass == 0) baseline = int(samples.size()) - 1;
        std::cout << "[ figures  ] pass " << pass + 1 << ": " << session.frames() << " frames, " << samples.size()
                  << " samples so far; " << kTracked << " " << TrackedMiB() << " MiB, resident " << ResidentMiB()
                  << " MiB\n";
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
    std::cout << "[ figures  ] " << pass << " playthroughs, " << gameSeconds / 3600 << " h of game time, " << samples.size()
              << " samples; " << kTracked << ": first sample " << samples.front() << " MiB, after the first chapter "
              << samples[size_t(afterChapter)] << " MiB, after the first playthrough " << base << " MiB, highest since "
              << peak << " MiB, last " << samples.back() << " MiB; resident memory first " << resident.front()
              << " MiB, after the first playthrough " << resident[size_t(baseline)] << " MiB, last " << resident.back()
              << " MiB\n";
    EXPECT_LE(peak, base * 1.10) << kTracked << " grew by more than 10 % after the first playthrough";
}

}  // namespace
}  // namespace mr
