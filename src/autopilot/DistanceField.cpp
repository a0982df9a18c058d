/*
 * Searches the maze breadth-first from all sources at once, one unit per cell step, so the first
 * visit to a cell fixes its shortest distance. The constructor fills the distances and back links
 * that the queries read. The grid is kept by pointer and must outlive the field.
 */
#include "autopilot/DistanceField.h"

#include <deque>

namespace mr {

DistanceField::DistanceField(const MazeGrid& grid, const std::vector<GridCell>& sources, Way way)
    : grid(&grid), distance(size_t(grid.CellCount()), kUnreached), towardSource(size_t(grid.CellCount()), -1) {
    std::deque<int> open;
    for (GridCell s : sources) {
        // Blocked sources are dropped, and a repeated one is queued only once.
        if (!grid.Free(s) || distance[size_t(grid.Index(s))] == 0) continue;
        distance[size_t(grid.Index(s))] = 0;
        open.push_back(grid.Index(s));
    }
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        const GridCell c = grid.CellAt(at);
        for (GridCell step : MazeGrid::kSteps) {
            const GridCell n = c + step;
            // Toward the sources the car drives from `n` onto `c`; away from them, from `c` onto `n`.
            if (!grid.Free(n)) continue;
            // The search spreads outward either way, so for driving to the sources the step is
            // tested reversed, from n by c - n.
            const bool drivable = way == Way::toSources ? grid.CanStep(n, c - n) : grid.CanStep(c, step);
            if (!drivable) continue;
            const int ni = grid.Index(n);
            if (distance[size_t(ni)] != kUnreached) continue;
            distance[size_t(ni)] = distance[size_t(at)] + 1;
            towardSource[size_t(ni)] = at;
            open.push_back(ni);
        }
    }
}

int DistanceField::To(GridCell c) const { return grid->Free(c) ? distance[size_t(grid->Index(c))] : kUnreached; }

std::vector<GridCell> DistanceField::PathFrom(GridCell c) const {
    std::vector<GridCell> path;
    if (To(c) == kUnreached) return path;
    // A source's link is -1, which ends the walk; distance 3 gives four cells, both ends included.
    for (int at = grid->Index(c); at >= 0; at = towardSource[size_t(at)]) path.push_back(grid->CellAt(at));
    return path;
}

}  // namespace mr
