// The shipped levels: all sixty pass the validator (its report is printed), and they grow
// harder from chapter to chapter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapValidator.h"
#include "scenes/ContentFolder.h"

namespace mr {
namespace {

// Path of shipped level `n`.
std::string LevelPath(int n) {
    char name[32];
    // Numbers are padded to two digits, so level 7 gives /level07.json.
    std::snprintf(name, sizeof name, "/level%02d.json", n);
    return ContentFolder::Shipped().root + "/levels" + name;
}

// The validator's reports of the sixty levels, made once.
const std::vector<LevelMapReport>& Reports() {
    // The first call validates all the files and later calls return the same vector, so the tests
    // share one pass. Level n is at index n - 1.
    static const std::vector<LevelMapReport> reports = [] {
        std::vector<LevelMapReport> all;
        for (int n = 1; n <= 60; ++n) all.push_back(LevelMapValidator::ValidateFile(LevelPath(n)));
        return all;
    }();
    return reports;
}

TEST(ShippedLevels, EveryLevelPassesTheValidator) {
    for (const LevelMapReport& r : Reports()) {
        std::cout << r.Line() << '\n';
        EXPECT_TRUE(r.Passed()) << r.Line();
    }
}

TEST(ShippedLevels, ChapterOfEachLevelFollowsItsNumber) {
    // Whole-number division puts levels 1 to 20 in chapter 0, 21 to 40 in 1 and 41 to 60 in 2.
    for (int n = 1; n <= 60; ++n) EXPECT_EQ(Reports()[size_t(n - 1)].chapter, (n - 1) / 20) << "level " << n;
}

TEST(ShippedLevels, ChaptersGrowInRoadEnemiesAndSpeed) {
    double road[3] = {}, enemies[3] = {}, speed[3] = {};
    for (int n = 1; n <= 60; ++n) {
        const LevelMapReport& r = Reports()[size_t(n - 1)];
        // Sums are compared rather than averages, which is fair because each chapter has twenty
        // levels.
        road[(n - 1) / 20] += r.roadCells;
        enemies[(n - 1) / 20] += r.enemies;
        speed[(n - 1) / 20] += r.fastestEnemy;
    }
    for (int ch = 1; ch < 3; ++ch) {
        // Strictly greater, so equal totals fail; the message counts chapters from 1.
        EXPECT_GT(road[ch], road[ch - 1]) << "chapter " << ch + 1;
        EXPECT_GT(enemies[ch], enemies[ch - 1]) << "chapter " << ch + 1;
        EXPECT_GT(speed[ch], speed[ch - 1]) << "chapter " << ch + 1;
    }
}

TEST(ShippedLevels, FirstLevelsStartWithOneEnemyFarFromTheStart) {
    for (int n = 1; n <= 3; ++n) {
        LevelMap map = LevelMap::Load(LevelPath(n));
        // Must stop here on failure, since enemies[0] is read next.
        ASSERT_EQ(map.enemies.size(), 1u) << "level " << n;
        for (const Vec3& w : map.enemies[0].waypoints) {
            // Distance is counted along the axes: a waypoint 2 across and 1 up is 3 away and just
            // passes.
            float d = std::abs(w.x - map.playerStartPos.x) + std::abs(w.y - map.playerStartPos.y);
            EXPECT_GE(d, 3) << "level " << n;
        }
    }
}

}  // namespace
}  // namespace mr
