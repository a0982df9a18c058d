// The level report's line: the file's name, its figures, and PASS or FAIL with every reason.
#include <gtest/gtest.h>

#include "levelmap/LevelMapReport.h"

namespace mr {
namespace {

TEST(LevelReport, ALineShowsTheFileNameTheFiguresAndTheVerdict) {
    LevelMapReport r;
    r.file = "/home/ana/levels/level07.json";
    r.chapter = 1;
    r.width = 26;
    r.height = 19;
    r.roadCells = 109;
    r.freeCells = 106;
    r.enemies = 2;
    r.fastestEnemy = 2.5f;
    r.parkingSteps = 9;
    r.routePassRate = 0.965;
    r.requiredPassRate = 0.88;
    r.meanRouteSeconds = 41.25;
    r.meanSlackSeconds = 12.5;
    const std::string figures =
        "level07.json   ch2  26x19  road 109 free 106 enemies 2 (max 2.5) goal   9 steps "
        "route  96.5% (need 88%, mean  41.2 s, slack 12.5 s)";
    EXPECT_EQ(r.Line(), figures + "  PASS");
    r.failures = {"the road is not connected", "only 4 free road cells"};
    EXPECT_EQ(r.Line(), figures + "  FAIL: the road is not connected; only 4 free road cells");
    r.file = "level07.json";
    EXPECT_EQ(r.Line().substr(0, 15), "level07.json   ") << "a name without a folder";
}

TEST(LevelReport, APositionIsWrittenInItsShortestForm) {
    EXPECT_EQ(LevelMapReport::Where(4, 10), "(4, 10)");
    EXPECT_EQ(LevelMapReport::Where(-0.5f, 1e30f), "(-0.5, 1e+30)");
}

}  // namespace
}  // namespace mr
