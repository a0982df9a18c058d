#pragma once
// A braided maze on a lattice: rooms on even cells, passages between them, pillars between.
#include <random>
#include <vector>

namespace mr {

// Carves a maze of `cellsX` × `cellsY` rooms into a road grid of (2 × cellsX − 1) ×
// (2 × cellsY − 1) cells: a depth-first maze, then dead ends opened and extra walls knocked
// out, so the corridors stay one cell wide and the road has loops.
class MazeCarver {
public:
    // A carver of rooms `cellsX` × `cellsY` drawing from `rng`.
    MazeCarver(int cellsX, int cellsY, std::mt19937_64& rng);

    // Carves the tree, then braids a share `braid` of its dead ends and knocks out
    // `extraLoops` more walls.
    void Carve(float braid, int extraLoops);

    // Road grid width.
    int Width() const { return width_; }
    // Road grid height.
    int Height() const { return height_; }
    // True when grid cell (x, y) is road; false outside the grid.
    bool IsRoad(int x, int y) const;
    // The number of road neighbours of grid cell (x, y).
    int Exits(int x, int y) const;

private:
    // The depth-first maze from a random room.
    void CarveTree();
    // Opens a share of the dead ends into a neighbouring room.
    void Braid(float share);
    // Knocks out `count` random walls between rooms that are not yet joined.
    void KnockOut(int count);
    // Makes grid cell (x, y) road.
    void Open(int x, int y) { road_[size_t(y * width_ + x)] = true; }
    // The walls between room (x, y) and its neighbouring rooms still closed, as grid cells.
    std::vector<std::pair<int, int>> ClosedWalls(int x, int y) const;

    int cellsX_, cellsY_;       // rooms
    int width_, height_;        // grid cells
    std::vector<bool> road_;    // road per grid cell
    std::mt19937_64& rng_;      // the level's random numbers
};

}  // namespace mr
