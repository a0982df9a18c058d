#pragma once
// Breadth-first distances over the free cells of a maze from one or more
// source cells, with the way back from every reached cell.
#include <vector>

#include "autopilot/GridCell.h"
#include "autopilot/MazeGrid.h"

namespace mr {

class DistanceField {
public:
    static constexpr int kUnreached = -1;   // distance of a cell no source reaches

    // Distances in steps from the nearest of `sources` (sources on walls are skipped).
    DistanceField(const MazeGrid& grid, const std::vector<GridCell>& sources);

    // Steps from the nearest source to `c`, or kUnreached.
    int To(GridCell c) const;
    // The cells from `c` back to its nearest source, `c` first and the source last; empty when unreached.
    std::vector<GridCell> PathFrom(GridCell c) const;

private:
    const MazeGrid* grid;          // the maze searched
    std::vector<int> distance;     // by cell index
    std::vector<int> towardSource; // index of the next cell toward the nearest source, -1 at a source
};

}  // namespace mr
