#pragma once
// What a person at the screen knows of a level run: only what the camera has
// shown. Road and items are remembered once seen (they stay where they are);
// an enemy car is known only while it is on screen, seen with a reaction delay,
// and expected to go straight on at the speed it was last seen moving.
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

    // A new run of a level: nothing seen yet; `seed` makes the jitter repeatable.
    void Reset(unsigned long long seed);
    // After a crash, the next runs of the same level know the rounds of the enemy cars on screen
    // (the person has watched them); a new level forgets them again.
    void LearnRounds(bool learned) { knowsRounds = learned; }
    // One frame of watching: the true state of the run, the camera's centre, the seconds this frame took.
    void Watch(const LevelSnapshot& truth, Vec2 cameraCentre, float dt);
    // The run as this person knows it (call after Watch).
    LevelSnapshot Know(const LevelSnapshot& truth);
    // True once the cell has been on screen in this run.
    bool Seen(GridCell c) const;

private:
    // Where every enemy car stood at one moment, and whether it was on screen.
    struct Glimpse {
        float at = 0;                  // seconds into the run
        std::vector<Vec2> enemies;     // positions, by enemy
        std::vector<char> onScreen;    // 1 where that enemy was in view
    };
    bool InView(Vec2 p) const;                     // inside the camera's rectangle now
    const Glimpse* Recall(float ago) const;        // the glimpse nearest `ago` seconds back

    std::vector<char> seen;          // by the maze grid's index: 1 once shown
    std::vector<char> visited;       // by the same index: 1 once the car has stood there
    MazeGrid box;                    // the grid whose indexes `seen` uses
    Vec2 camera;                     // the view's centre now
    float now = 0;                   // seconds into the run
    std::deque<Glimpse> memory;      // the last second of glimpses, oldest first
    std::mt19937_64 jitter;          // the reaction's spread
    bool knowsRounds = false;        // enemies on screen are expected to drive their rounds
};

}  // namespace mr
