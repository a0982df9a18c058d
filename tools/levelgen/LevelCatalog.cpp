#include "LevelCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mr {

namespace {

// One chapter's range of each knob, from its first level to its last.
struct ChapterRange {
    int cellsX0, cellsX1;      // rooms across
    int cellsY0, cellsY1;      // rooms up
    int enemies0, enemies1;    // enemy cars
    float speed0, speed1;      // enemy speed
    float braid0, braid1;      // share of dead ends opened
    float far0, far1;          // parking distance rank
    int clearance0, clearance1;// road steps kept free of enemies around the start
};

const ChapterRange kChapters[3] = {
    {9, 11, 5, 6, 1, 3, 1.6f, 1.9f, 0.9f, 0.7f, 0.25f, 0.8f, 6, 5},
    {10, 12, 6, 7, 2, 3, 1.7f, 2.1f, 0.85f, 0.7f, 0.4f, 0.9f, 6, 5},
    {11, 13, 7, 8, 3, 4, 2.3f, 2.7f, 0.75f, 0.55f, 0.6f, 1.0f, 5, 4},
};

// Levels whose first seeds made mazes far harder for a person than their neighbours (measured
// with levelreport's human-like player): their seed sequence starts further on.
struct Reseed {
    int level;        // level number
    int skip;         // seeds of its sequence passed over
};
constexpr Reseed kReseeded[] = {{6, 2},  {10, 1}, {16, 2}, {20, 3}, {27, 1}, {30, 1}, {31, 5}, {33, 2},
                                 {34, 2}, {38, 1}, {39, 3}, {47, 1}, {50, 2}, {56, 1}, {58, 2}};

// Seeds passed over for a level.
int SeedsSkipped(int number) {
    for (const Reseed& r : kReseeded)
        if (r.level == number) return r.skip;
    return 0;
}

// The levels with a gate and its own flag, from the second half of the second chapter on. Each
// later level whose maze allows one was tried with a gate against the human-like player on seeds
// 500000 + k x 1000003; those where it fell under a third of wins (34, 38, 40, 42, 50, 54, 60)
// keep their maze without it.
constexpr int kGateLevels[] = {31, 33, 37, 41, 44, 49, 53, 57, 58, 59};

// Whether level `number` has a gate.
bool HasGate(int number) {
    for (int n : kGateLevels)
        if (n == number) return true;
    return false;
}

// The levels with one-way arrows, from the second half of the first chapter on, and how many each has.
struct ArrowLevel {
    int level;        // level number
    int arrows;       // arrows painted
};
constexpr ArrowLevel kArrowLevels[] = {{11, 2}, {13, 1}, {15, 1}, {18, 1}, {22, 2}, {26, 2},
                                       {29, 2}, {35, 2}, {43, 2}, {47, 2}, {52, 2}, {55, 2}};

// The one-way arrows of level `number`.
int ArrowsOf(int number) {
    for (const ArrowLevel& a : kArrowLevels)
        if (a.level == number) return a.arrows;
    return 0;
}

// The levels with oil patches, from the second chapter on, and how many each has: two on the level that
// brings oil in, then on some later levels, never on a chapter's last.
struct OilLevel {
    int level;        // level number
    int patches;      // oil patches laid
};
constexpr OilLevel kOilLevels[] = {{21, 2}, {23, 1}, {25, 2}, {28, 2}, {32, 2},
                                   {36, 2}, {39, 2}, {46, 2}, {50, 2}, {56, 2}};

// The oil patches of level `number`.
int OilsOf(int number) {
    for (const OilLevel& o : kOilLevels)
        if (o.level == number) return o.patches;
    return 0;
}

// The levels with smoke cans, from the second half of the last chapter on, and how many each has.
struct SmokeLevel {
    int level;        // level number
    int cans;         // cans laid
};
constexpr SmokeLevel kSmokeLevels[] = {{51, 2}, {53, 1}, {55, 2}, {56, 1}, {58, 2}};

// The smoke cans of level `number`.
int SmokesOf(int number) {
    for (const SmokeLevel& s : kSmokeLevels)
        if (s.level == number) return s.cans;
    return 0;
}

// The levels with bridges, from the start of the third chapter on, and how many each has.
struct BridgeLevel {
    int level;        // level number
    int bridges;      // bridges laid
};
constexpr BridgeLevel kBridgeLevels[] = {{41, 2}, {45, 1}, {48, 2}, {54, 2}, {58, 2}};

// The bridges of level `number`.
int BridgesOf(int number) {
    for (const BridgeLevel& b : kBridgeLevels)
        if (b.level == number) return b.bridges;
    return 0;
}

// Levels tuned off their chapter's blend: their enemies' mean speed shifted (cells per second) or a car fewer.
// The curve measured with levelreport's human-like player on seeds 500000 + k x 1000003 asked for a level
// easier after each chapter's hardest, finales that stay within reach and no level far above its neighbours.
struct LevelTuning {
    int level;        // level number
    float speed;      // added to the enemies' mean speed
    int enemies;      // added to the enemy cars
};
constexpr LevelTuning kTunings[] = {{19, 0, -1},     {21, 0, 1},      {22, 0.2f, 0},  {25, 0, 1},
                                    {27, 0, 1},      {28, 0, 1},      {29, 0.2f, 0},  {31, 0.2f, 0},
                                    {33, 0.3f, 0},   {34, -0.2f, 0},  {35, -0.3f, 0}, {37, 0.2f, 0},
                                    {40, -0.1f, 0},  {42, -0.4f, 0},  {43, 0.3f, 0},  {45, 0.3f, 0},
                                    {48, 0.3f, 0},   {52, -0.2f, 0},  {55, -0.2f, 0}, {60, -0.4f, 0}};

// The tuning of level `number` (none: no shift).
LevelTuning TuningOf(int number) {
    for (const LevelTuning& t : kTunings)
        if (t.level == number) return t;
    return {number, 0, 0};
}

// Enemy cars of a level other than a chapter's finale, at most.
constexpr int kMostEnemiesBeforeFinale = 3;

// Extra enemy speed on the last level of a chapter, cells per second.
constexpr float kFinaleSpeedUp = 0.3f;

// Linear blend from a to b at t in [0, 1].
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Blend of whole numbers, rounded.
int LerpInt(int a, int b, float t) { return int(std::lround(Lerp(float(a), float(b), t))); }

}  // namespace

LevelPlan LevelCatalog::Plan(int number, int attempt) {
    int index = number - 1;
    const ChapterRange& r = kChapters[index / kPerChapter];
    float t = float(index % kPerChapter) / float(kPerChapter - 1);
    LevelPlan p;
    p.seed = 7919ull * uint64_t(number) + 104729ull * uint64_t(attempt + SeedsSkipped(number)) + 12345;
    p.chapter = index / kPerChapter;
    p.cellsX = LerpInt(r.cellsX0, r.cellsX1, t);
    p.cellsY = LerpInt(r.cellsY0, r.cellsY1, t);
    p.enemies = LerpInt(r.enemies0, r.enemies1, t);
    p.enemySpeed = std::round(Lerp(r.speed0, r.speed1, t) * 20) / 20;
    p.braid = Lerp(r.braid0, r.braid1, t);
    p.extraLoops = 2;
    p.parkingFar = Lerp(r.far0, r.far1, t);
    p.startClearance = LerpInt(r.clearance0, r.clearance1, t);
    // A chapter ends on a harder level: one enemy car more than the levels before it, driving faster.
    if (index % kPerChapter == kPerChapter - 1) {
        p.enemySpeed += kFinaleSpeedUp;
        p.enemies = std::min(p.enemies, kMostEnemiesBeforeFinale) + 1;
    } else {
        p.enemies = std::min(p.enemies, kMostEnemiesBeforeFinale);
    }
    const LevelTuning tuning = TuningOf(number);
    p.enemySpeed += tuning.speed;
    p.enemies += tuning.enemies;
    p.gate = HasGate(number);
    p.oneWays = ArrowsOf(number);
    p.oils = OilsOf(number);
    p.smokes = SmokesOf(number);
    p.bridges = BridgesOf(number);
    return p;
}

std::string LevelCatalog::FileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", number);
    return name;
}

}  // namespace mr
