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

    // Which way the steps are driven (they differ only where one-way arrows stand).
    enum class Way {
        toSources,     // from each cell to its nearest source
        fromSources,   // from the nearest source out to each cell
    };

    // Distances in steps between each cell and the nearest of `sources` (sources on walls are skipped).
    DistanceField(const MazeGrid& grid, const std::vector<GridCell>& sources, Way way = Way::toSources);

    // Steps between `c` and its nearest source, or kUnreached.
    int To(GridCell c) const;
    // The cells from `c` to its nearest source, `c` first and the source last; empty when unreached. With
    // Way::toSources they are the way the car drives.
    std::vector<GridCell> PathFrom(GridCell c) const;

private:
    const MazeGrid* grid;          // the maze searched
    std::vector<int> distance;     // by cell index
    std::vector<int> towardSource; // index of the next cell toward the nearest source, -1 at a source
};

}  // namespace mr
