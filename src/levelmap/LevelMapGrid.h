#pragma once
// The drivable cells of a level as a grid for searches: where the car can go, and how far.
#include <vector>

#include "levelmap/LevelMap.h"

namespace mr {

// Cells of a LevelMap by index (y * width + x), with breadth-first distances over the cells
// the car may enter: no Walls tile, the block cell only while the parking is open, and the
// gate's cell only once the gate is open; a one-way cell is entered and left only in its arrow's way.
class LevelMapGrid {
public:
    // A grid over `map`'s layers.
    explicit LevelMapGrid(const LevelMap& map);

    // Cell index of (x, y), or -1 outside the map.
    int Cell(int x, int y) const;
    // Cell index of a position (rounded to the nearest cell), or -1 outside the map.
    int CellAt(const Vec3& p) const;
    // x of a cell index.
    int X(int cell) const { return cell % width_; }
    // y of a cell index.
    int Y(int cell) const { return cell / width_; }
    // Number of cells.
    int Size() const { return width_ * height_; }
    // True when the cell holds a road tile.
    bool IsRoad(int cell) const { return road_[size_t(cell)]; }
    // True when the cell holds a wall tile (the block cell counts as one).
    bool IsWall(int cell) const { return wall_[size_t(cell)]; }
    // True when the car may enter the cell: no wall, or the block cell of an open parking; the gate's cell only
    // while `gateOpen`.
    bool IsDrivable(int cell, bool parkingOpen, bool gateOpen = true) const;
    // The block cell, -1 when it is outside the map.
    int BlockCell() const { return block_; }
    // The gate's cell, -1 when the level has no gate.
    int GateCell() const { return gate_; }
    // The arrow's way of a cell (0 right, 1 up, 2 left, 3 down), -1 for a cell that runs both ways.
    int OneWay(int cell) const { return oneWay_[size_t(cell)]; }
    // True when the arrows let the car step from `from` to its side neighbour `to`: neither cell's arrow
    // points back against the step.
    bool ArrowsAllow(int from, int to) const;
    // The up to four side neighbours of a cell inside the map.
    std::vector<int> Neighbours(int cell) const;
    // Road cells the enemies of `map` (the map this grid is over) drive over, by index.
    std::vector<bool> EnemyCells(const LevelMap& map) const;
    // Steps from `from` to every cell over drivable cells; -1 where it cannot go.
    std::vector<int> Distances(int from, bool parkingOpen, bool gateOpen = true) const;
    // Steps from every cell to `to` over drivable cells (the arrows read the other way); -1 where it cannot.
    std::vector<int> DistancesTo(int to, bool parkingOpen, bool gateOpen = true) const;
    // Steps over road cells alone (walls ignored), -1 where the road does not lead.
    std::vector<int> RoadDistances(int from) const;
    // Steps and the previous cell of a shortest drivable path from `from`, for every cell.
    void Tree(int from, bool parkingOpen, std::vector<int>& dist, std::vector<int>& parents, bool gateOpen = true) const;
    // The cells of the path to `to` in a tree of Tree(), from its root to `to`, both included.
    static std::vector<int> PathTo(const std::vector<int>& parents, int to);

private:
    // Breadth-first search from `from` over the steps `step(from, to)` allows; fills `dist` and, when
    // given, `parents`.
    template <class Step>
    void Search(int from, Step step, std::vector<int>& dist, std::vector<int>* parents) const;

    int width_ = 0;            // cells across
    int height_ = 0;           // cells up
    std::vector<bool> road_;   // road tile per cell
    std::vector<bool> wall_;   // wall tile per cell
    int block_ = -1;           // the block cell
    int gate_ = -1;            // the gate's cell
    std::vector<signed char> oneWay_;   // arrow's way per cell, -1 where none
};

}  // namespace mr
