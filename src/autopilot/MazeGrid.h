#pragma once
// The drivable cells of a level as the car's mover sees them: a cell is free
// when the wall tilemap has no tile in it. Cells outside the box count as walls.
#include <string>
#include <vector>

#include "autopilot/GridCell.h"

namespace mr {

class Tilemap;

class MazeGrid {
public:
    MazeGrid() = default;
    // An empty box of walls from `origin`, `width` by `height` cells.
    MazeGrid(GridCell origin, int width, int height);

    // The box of the road and wall tilemaps; free where the walls have no tile.
    static MazeGrid FromTilemaps(const Tilemap& walls, const Tilemap* road);
    // Rows from top to bottom, '#' a wall and anything else road; the bottom row is y = 0.
    static MazeGrid FromRows(const std::vector<std::string>& rows);

    // True when the car may stand on the cell.
    bool Free(GridCell c) const;
    // Marks one cell free or walled (the parking's block cell, in plans).
    void SetFree(GridCell c, bool free);
    // Makes the cell one-way: the car passes it only along kSteps[direction] (-1: both ways again).
    void SetOneWay(GridCell c, int direction);
    // Lays an oil patch on the cell: a car that drives onto it goes on straight over it and one cell beyond.
    void SetOil(GridCell c);
    // True when an oil patch lies on the cell.
    bool Oil(GridCell c) const;
    // The way a car that drove from `came` onto `at` must go on (from a patch, or from the cell after one), when
    // it can; (0, 0) when it steers freely there.
    GridCell SlideOn(GridCell came, GridCell at) const;
    // True when the car may drive from `from` one `step` on: the cell there is free and neither cell's
    // arrow points against the step.
    bool CanStep(GridCell from, GridCell step) const;
    // True when the cell lies inside the box.
    bool Contains(GridCell c) const;
    // Index of a cell inside the box (row-major from the origin).
    int Index(GridCell c) const { return (c.y - origin.y) * width + (c.x - origin.x); }
    // The cell of an index.
    GridCell CellAt(int index) const { return {origin.x + index % width, origin.y + index / width}; }
    // Number of cells in the box.
    int CellCount() const { return width * height; }
    // The four axis steps, in the order right, up, left, down.
    static const GridCell kSteps[4];

private:
    GridCell origin;            // lowest-left cell of the box
    int width = 0;              // cells across
    int height = 0;             // cells up
    std::vector<char> free;     // 1 where the car may stand, by Index
    std::vector<signed char> oneWay;   // by Index: the arrow's kSteps index, -1 where none (empty: no arrows)
    std::vector<char> oil;      // by Index: 1 where an oil patch lies (empty: no oil)
};

}  // namespace mr
