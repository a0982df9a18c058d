#pragma once
// Level snapshots drawn as text for the planner's tests: rows from top to
// bottom, '#' wall, '.' road, 'S' the car on its point, 'F' flag, 'C' clock,
// 'J' jerry can, 'P' car part, 'K' smoke can, 'G' the goal "EndLevel", 'B' the closed block cell, and the one-way road
// cells '>' '^' '<' 'v' (driven only the way they point).
#include <string>
#include <vector>

#include "autopilot/LevelSnapshot.h"

namespace mr {

inline LevelSnapshot SnapshotFromRows(const std::vector<std::string>& rows) {
    LevelSnapshot s;
    s.grid = MazeGrid::FromRows(rows);
    const int h = int(rows.size());
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < int(rows[size_t(r)].size()); ++x) {
            const GridCell c{x, h - 1 - r};
            switch (rows[size_t(r)][size_t(x)]) {
                case 'S': s.carTarget = c; s.carPosition = c.Point(); break;
                case 'F': s.flags.push_back(c); break;
                case 'C': s.clocks.push_back(c); break;
                case 'J': s.fuels.push_back(c); break;
                case 'P': s.parts.push_back(c); break;
                case 'K': s.smokeCans.push_back(c); break;
                case 'G': s.goal = c; break;
                case 'B': s.blockCell = c; s.grid.SetFree(c, false); break;
                case '>': s.grid.SetOneWay(c, 0); break;
                case '^': s.grid.SetOneWay(c, 1); break;
                case '<': s.grid.SetOneWay(c, 2); break;
                case 'v': s.grid.SetOneWay(c, 3); break;
                default: break;
            }
        }
    s.timeLeft = 66;
    s.fuelLeft = 150;
    s.maxFuel = 150;
    return s;
}

// An enemy driving to and fro between two points, starting on the first.
inline EnemyTrack Shuttle(Vec2 a, Vec2 b, float speed) {
    EnemyTrack e;
    e.position = a;
    e.loop = {a, b};
    e.indexTarget = 1;
    e.speed = speed;
    return e;
}

}  // namespace mr
