#pragma once
// A uniform grid over the shapes of one contact step: each shape's box goes
// into the cells it covers, so only shapes that share a cell are compared.
// Fewer shapes (as many as a level holds) are swept left to right instead,
// which costs less than filling a grid; very few are compared each with each.
// Its cells are about the size of the shapes (a tile of the maze for cars),
// and there are never many more cells than shapes, so a step costs about as
// much as the shapes and the pairs found, wherever the shapes stand.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/contacts/Collider2D.h"

namespace mr {

class ShapeGrid {
public:
    using IndexPair = std::pair<size_t, size_t>;
    // Every pair i < j of `shapes` whose boxes overlap (touching edges do not count), each once,
    // in order (by i, then j), in place of what `pairs` held.
    void Pairs(const std::vector<Collider2D::WorldShape>& shapes, std::vector<IndexPair>& pairs);

private:
    // The cells a box covers, inclusive.
    struct Span {
        int x0, y0, x1, y1;
    };
    // Every pair whose boxes overlap, swept in the order of the boxes' left edges, in order (by i, then
    // j); false, finding none, when a box is beyond measure.
    bool Sweep(std::vector<IndexPair>& pairs);
    // Chooses the cell size and the grid's extent for the boxes in `low` and `high`.
    void Fit();
    // Whether the boxes of shapes `a` and `b` share area.
    bool BoxesOverlap(size_t a, size_t b) const;
    // The column or row of a coordinate moved by `past` of a cell, within the grid.
    int Column(float x, float past) const;
    int Row(float y, float past) const;
    // Sorts the shapes into cells (by counting, so each cell lists its shapes in list order).
    void Fill();
    // Tests the shapes that share `cell` and appends the pairs first found there.
    void PairsIn(size_t cell, std::vector<IndexPair>& pairs) const;
    // Puts `found` in order into `pairs` by counting (by j, then by i keeping that order), for
    // `count` shapes: as many steps as pairs and shapes.
    void Order(size_t count, std::vector<IndexPair>& pairs);

    const std::vector<Collider2D::WorldShape>* shapes = nullptr;   // the shapes of the step
    std::vector<Vec2> low, high;     // each box's lower-left and upper-right corner
    std::vector<Span> spans;         // the cells each box covers
    Vec2 origin;                     // the lower-left corner of the grid
    float perCell = 1;               // cells per world unit
    int columns = 1, rows = 1;
    std::vector<uint32_t> cellStart;   // where each cell's shapes begin in `entries` (one more at the end)
    std::vector<uint32_t> entries;     // shape indices, cell by cell
    std::vector<uint32_t> nextEntry;   // while filling: each cell's next free place
    std::vector<IndexPair> found, byLater;   // the pairs as found, and ordered by their later shape
    std::vector<size_t> counts;        // one counting pass's places
    std::vector<uint32_t> byLeft;      // the swept shapes by their left edges, as of the last sweep
};

}  // namespace mr
