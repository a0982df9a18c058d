#include "engine/contacts/ShapeGrid.h"

#include <algorithm>
#include <cmath>

namespace mr {

namespace {
constexpr size_t kCellsPerShape = 2;   // at most this many cells per shape (plus a few)
constexpr size_t kFewCells = 16;
constexpr size_t kEachWithEach = 24;   // so few shapes are compared each with each, in order
constexpr size_t kSweepMost = 128;     // up to so many the shapes are swept left to right, beyond that gridded
constexpr float kRoom = 1.0001f;        // boxes a little larger for the first test
constexpr float kEdge = 1e-3f;          // of a cell: a box's cells reach this much past its edges
}  // namespace

void ShapeGrid::Pairs(const std::vector<Collider2D::WorldShape>& shapesNow, std::vector<IndexPair>& pairs) {
    pairs.clear();
    shapes = &shapesNow;
    const std::vector<Collider2D::WorldShape>& shapes = shapesNow;
    low.resize(shapes.size());
    high.resize(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        low[i] = shapes[i].centre - shapes[i].halfExtents;
        high[i] = shapes[i].centre + shapes[i].halfExtents;
    }
    if (shapes.size() <= kEachWithEach) {
        for (size_t a = 0; a < shapes.size(); ++a)
            for (size_t b = a + 1; b < shapes.size(); ++b)
                if (BoxesOverlap(a, b)) pairs.push_back({a, b});
        return;
    }
    if (shapes.size() <= kSweepMost && Sweep(pairs)) return;
    Fit();
    Fill();
    found.clear();
    for (size_t cell = 0; cell + 1 < cellStart.size(); ++cell) PairsIn(cell, found);
    Order(shapes.size(), pairs);
}

void ShapeGrid::Order(size_t count, std::vector<IndexPair>& pairs) {
    auto pass = [this, count](const std::vector<IndexPair>& from, std::vector<IndexPair>& to, auto key) {
        counts.assign(count + 1, 0);
        for (const IndexPair& p : from) ++counts[key(p) + 1];
        for (size_t k = 0; k < count; ++k) counts[k + 1] += counts[k];
        to.resize(from.size());
        for (const IndexPair& p : from) to[counts[key(p)]++] = p;
    };
    pass(found, byLater, [](const IndexPair& p) { return p.second; });
    pass(byLater, pairs, [](const IndexPair& p) { return p.first; });
}

// The shapes in the order of their boxes' left edges (kept from the step before, when the shapes stand where
// they stood or near it, so the sort has little to do); each is compared with those after it whose left
// edge comes before its right edge. Not for shapes beyond measure, which have no order.
bool ShapeGrid::Sweep(std::vector<IndexPair>& pairs) {
    const size_t count = low.size();
    float widest = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!std::isfinite(low[i].x) || !std::isfinite(high[i].x) || !std::isfinite(low[i].y) || !std::isfinite(high[i].y))
            return false;
        widest = std::max(widest, (*shapes)[i].halfExtents.x);
    }
    if (byLeft.size() != count) {
        byLeft.resize(count);
        for (size_t i = 0; i < count; ++i) byLeft[i] = uint32_t(i);
    }
    for (size_t i = 1; i < count; ++i) {
        uint32_t shape = byLeft[i];
        size_t j = i;
        for (; j > 0 && low[byLeft[j - 1]].x > low[shape].x; --j) byLeft[j] = byLeft[j - 1];
        byLeft[j] = shape;
    }
    for (size_t m = 0; m < count; ++m) {
        const size_t a = byLeft[m];
        // The furthest left edge a shape may have and still pass the roomy test with this one.
        const Collider2D::WorldShape& shape = (*shapes)[a];
        float reach = shape.centre.x + shape.halfExtents.x * kRoom + widest * (kRoom - 1);
        reach += std::fabs(reach) * 1e-6f;
        for (size_t k = m + 1; k < count && low[byLeft[k]].x <= reach; ++k) {
            const size_t b = byLeft[k];
            if (BoxesOverlap(a, b)) pairs.push_back({std::min(a, b), std::max(a, b)});
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return true;
}

// Cells as wide as the shapes are on average, fewer when the shapes stand far apart.
void ShapeGrid::Fit() {
    Vec2 lowest = low[0], highest = high[0];
    double sizes = 0;
    for (size_t i = 0; i < low.size(); ++i) {
        lowest = {std::min(lowest.x, low[i].x), std::min(lowest.y, low[i].y)};
        highest = {std::max(highest.x, high[i].x), std::max(highest.y, high[i].y)};
        sizes += std::max(high[i].x - low[i].x, high[i].y - low[i].y);
    }
    origin = lowest;
    const double extentX = double(highest.x) - lowest.x, extentY = double(highest.y) - lowest.y;
    columns = rows = 1;
    perCell = 0;
    if (!std::isfinite(extentX) || !std::isfinite(extentY)) return;   // one cell for shapes beyond measure
    double cell = sizes / double(low.size());
    if (!(cell > 0) || !std::isfinite(cell)) cell = std::max({extentX, extentY, 1.0});
    const double most = double(kCellsPerShape * low.size() + kFewCells);
    double across = 1, tall = 1;
    // Columns times rows at most `most`: grow the cell until the grid fits.
    for (;;) {
        across = std::floor(extentX / cell) + 1;
        tall = std::floor(extentY / cell) + 1;
        if (across * tall <= most) break;
        cell *= std::sqrt(across * tall / most) * 1.01;
    }
    perCell = float(1 / cell);
    columns = int(across);
    rows = int(tall);
}

// With a little room: shapes whose boxes only just touch go on to the exact test, which decides.
bool ShapeGrid::BoxesOverlap(size_t a, size_t b) const {
    const Collider2D::WorldShape &p = (*shapes)[a], &q = (*shapes)[b];
    float roomX = (p.halfExtents.x + q.halfExtents.x) * kRoom, roomY = (p.halfExtents.y + q.halfExtents.y) * kRoom;
    return std::fabs(p.centre.x - q.centre.x) <= roomX && std::fabs(p.centre.y - q.centre.y) <= roomY;
}

// Whole cells from the grid's edge: what is left of it or not a number falls in the first, what is
// beyond it in the last (above zero, truncation is the floor).
int ShapeGrid::Column(float x, float past) const {
    float c = (x - origin.x) * perCell + past;
    return !(c > 0) ? 0 : c >= float(columns - 1) ? columns - 1 : int(c);
}

int ShapeGrid::Row(float y, float past) const {
    float r = (y - origin.y) * perCell + past;
    return !(r > 0) ? 0 : r >= float(rows - 1) ? rows - 1 : int(r);
}

void ShapeGrid::Fill() {
    const size_t cells = size_t(columns) * size_t(rows);
    cellStart.assign(cells + 1, 0);
    spans.resize(low.size());
    for (size_t i = 0; i < low.size(); ++i) {
        Span s{Column(low[i].x, -kEdge), Row(low[i].y, -kEdge), Column(high[i].x, kEdge), Row(high[i].y, kEdge)};
        spans[i] = s;
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) ++cellStart[size_t(y) * size_t(columns) + size_t(x) + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
    entries.resize(cellStart[cells]);
    std::vector<uint32_t>& next = nextEntry;
    next.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t i = 0; i < low.size(); ++i) {
        const Span& s = spans[i];
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) entries[next[size_t(y) * size_t(columns) + size_t(x)]++] = uint32_t(i);
    }
}

// A pair that shares several cells is found in one: the lowest column and row they share.
void ShapeGrid::PairsIn(size_t cell, std::vector<IndexPair>& pairs) const {
    const size_t cellX = cell % size_t(columns), cellY = cell / size_t(columns);
    for (uint32_t m = cellStart[cell]; m < cellStart[cell + 1]; ++m) {
        const size_t a = entries[m];
        for (uint32_t k = m + 1; k < cellStart[cell + 1]; ++k) {
            const size_t b = entries[k];
            if (!BoxesOverlap(a, b)) continue;
            if (size_t(std::max(spans[a].x0, spans[b].x0)) != cellX || size_t(std::max(spans[a].y0, spans[b].y0)) != cellY)
                continue;
            pairs.push_back({a, b});
        }
    }
}

}  // namespace mr
