#pragma once
// What a person at the screen knows of a level run: what the camera has
// shown and, with the radar on, the small map's roads, flags, open parking and
// enemy dots. Road and items are remembered once seen (they stay where they
// are). An enemy car is seen with a reaction delay, its speed judged by eye
// (never exactly), and expected to drive on along its road; out of view it is
// remembered for a while, less and less surely, then forgotten. Its round is
// known only once it has been watched long enough in earlier tries of the level.
#include <deque>
#include <random>
#include <vector>

#include "autopilot/LevelSnapshot.h"

namespace mr {

class HumanSight {
public:
    float reactionSeconds = 0.25f;   // how late a person takes in what the screen shows
    float reactionJitter = 0.08f;    // plus or minus this, drawn anew for every look
    float unitsAcross = 15;          // the camera's view, world units across
    float unitsHigh = 7.5f;          // and from top to bottom
    bool radar = false;              // the radar is on screen
    float radarGlanceSeconds = 1;    // a look at the radar this often
    float memorySeconds = 2.5f;      // an enemy out of view is remembered this long on average (each time drawn anew)
    float trustSeconds = 1;          // a remembered straight guess is carried on this far; then it is thought to stand
    float speedMisjudge = 0.25f;     // a speed judged by eye is off by up to this share (drawn per sighting)
    float watchToLearn = 2;          // seconds on screen in earlier tries before an enemy's round is known
    float holdMisjudge = 0.4f;       // an enemy held in smoke is reckoned to stand this share of its wait, or more

    // A new run of a level: nothing seen yet; `seed` makes the person's draws repeatable.
    // What was watched of the enemies in earlier runs is kept (see ForgetRounds).
    void Reset(unsigned long long seed);
    // Another level: the enemies watched before are of no use any more.
    void ForgetRounds();
    // One frame of watching: the true state of the run, the camera's centre, the seconds this frame took.
    void Watch(const LevelSnapshot& truth, Vec2 cameraCentre, float dt);
    // The run as this person knows it (call after Watch).
    LevelSnapshot Know(const LevelSnapshot& truth);
    // True once the cell has been on screen in this run.
    bool Seen(GridCell c) const;
    // True when enemy `i`'s round has been watched long enough in earlier runs to be known.
    bool KnowsRoundOf(size_t i) const;

private:
    // Where every enemy car stood at one moment, and whether it was on screen.
    struct Glimpse {
        float at = 0;                     // seconds into the run
        std::vector<EnemyTrack> enemies;  // their true state then, by enemy
        std::vector<char> onScreen;       // 1 where that enemy was in view
    };
    // What the person holds of one enemy car.
    struct Memory {
        bool known = false;      // it is reckoned with
        bool inView = false;     // it was on screen at the last look
        EnemyTrack track;        // as judged at `at` (a straight guess, or its round)
        float at = 0;            // when it was judged
        float forgetAt = 0;      // when it slips from mind unless seen again
        float speedFactor = 1;   // how far off this sighting's speed judgement is
        bool turnsLeft = false;  // where its road ends in a T, the way it is expected to turn
        float holdFactor = -1;   // the share of a smoke hold this sighting reckons with (-1: not yet judged)
    };
    bool InView(Vec2 p) const;                     // inside the camera's rectangle now
    const Glimpse* Recall(float ago) const;        // the glimpse nearest `ago` seconds back
    bool LayoutKnown(int index) const;             // the cell's road or wall is known (screen or radar)
    void KnowEnemies(const LevelSnapshot& truth, LevelSnapshot& known);   // the enemies as reckoned with now
    void JudgeOnScreen(size_t i, const Glimpse& then, const Glimpse* before);   // a sighting on screen
    void JudgeOnRadar(size_t i);                   // a dot on the radar, newer than what is held
    void GuessHold(Memory& m);                     // how long an enemy seen standing in smoke is thought to wait
    // A memory carried on to now over the road known: its tracks (one for each way it may have taken).
    std::vector<EnemyTrack> Reckoned(const Memory& m, const MazeGrid& grid) const;
    float Draw(float low, float high);             // one of the person's draws

    std::vector<char> seen;          // by the maze grid's index: 1 once shown
    std::vector<char> visited;       // by the same index: 1 once the car has stood there
    MazeGrid box;                    // the grid whose indexes `seen` uses
    Vec2 camera;                     // the view's centre now
    float now = 0;                   // seconds into the run
    std::deque<Glimpse> memory;      // the last second of glimpses, oldest first
    Glimpse radarLook, radarLookBefore;   // the last two looks at the radar (at < 0: none)
    float nextRadarLook = 0;         // when the eye goes to the radar again
    std::vector<Memory> enemies;     // what is held of each enemy
    std::vector<float> watchedBefore;   // seconds each enemy was on screen in earlier runs of this level
    std::vector<float> watchedNow;      // and in this run
    std::mt19937_64 jitter;          // the person's draws
};

}  // namespace mr
