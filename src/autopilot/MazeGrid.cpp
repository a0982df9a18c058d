/*
 * Keeps a box of cells in flat arrays addressed through Index, and answers where a car may drive.
 * Index checks no bounds, so each lookup by cell tests Contains first. The arrow and oil arrays
 * stay empty until first written, then take the size of the free array. CanStep joins walls and
 * arrows, and SlideOn builds on it for oil.
 */
#include "autopilot/MazeGrid.h"

#include <algorithm>

#include "engine/draw/Tilemap.h"

namespace mr {

const GridCell MazeGrid::kSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

MazeGrid::MazeGrid(GridCell origin, int width, int height)
    : origin(origin), width(std::max(width, 0)), height(std::max(height, 0)),
      free(size_t(this->width) * size_t(this->height), 0) {}

MazeGrid MazeGrid::FromTilemaps(const Tilemap& walls, const Tilemap* road) {
    BoundsInt box = walls.cellBounds();
    Vec3Int lo = box.min(), hi = box.max();
    // A road map without tiles is left out, so its bounds cannot stretch the box.
    if (road && road->TileCount() > 0) {
        BoundsInt r = road->cellBounds();
        lo = {std::min(lo.x, r.min().x), std::min(lo.y, r.min().y), 0};
        hi = {std::max(hi.x, r.max().x), std::max(hi.y, r.max().y), 0};
    }
    // The upper corner is exclusive: x from -2 to 5 gives a width of 7, cells -2 to 4.
    MazeGrid grid({lo.x, lo.y}, hi.x - lo.x, hi.y - lo.y);
    for (int i = 0; i < grid.CellCount(); ++i) {
        GridCell c = grid.CellAt(i);
        grid.free[size_t(i)] = !walls.HasTile({c.x, c.y, 0});
    }
    return grid;
}

MazeGrid MazeGrid::FromRows(const std::vector<std::string>& rows) {
    int w = 0;
    for (const std::string& r : rows) w = std::max(w, int(r.size()));
    const int h = int(rows.size());
    MazeGrid grid({0, 0}, w, h);
    // Rows are flipped: of three, row 0 lands on y = 2. Cells missing from a short row stay walls.
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < int(rows[size_t(r)].size()); ++x)
            grid.SetFree({x, h - 1 - r}, rows[size_t(r)][size_t(x)] != '#');
    return grid;
}

bool MazeGrid::Contains(GridCell c) const {
    return c.x >= origin.x && c.y >= origin.y && c.x < origin.x + width && c.y < origin.y + height;
}

bool MazeGrid::Free(GridCell c) const { return Contains(c) && free[size_t(Index(c))]; }

void MazeGrid::SetFree(GridCell c, bool value) {
    if (Contains(c)) free[size_t(Index(c))] = value;
}

void MazeGrid::SetOneWay(GridCell c, int direction) {
    if (!Contains(c)) return;
    if (oneWay.empty()) oneWay.assign(free.size(), -1);
    oneWay[size_t(Index(c))] = static_cast<signed char>(direction >= 0 && direction < 4 ? direction : -1);
}

void MazeGrid::SetOil(GridCell c) {
    if (!Contains(c)) return;
    if (oil.empty()) oil.assign(free.size(), 0);
    oil[size_t(Index(c))] = 1;
}

bool MazeGrid::Oil(GridCell c) const { return !oil.empty() && Contains(c) && oil[size_t(Index(c))]; }

// With oil on (3, 0), a car from (2, 0) must go on to (4, 0), and from there to (5, 0), because
// the cell it came from counts too. A blocked way ahead ends the slide.
GridCell MazeGrid::SlideOn(GridCell came, GridCell at) const {
    const GridCell way = at - came;
    if (way == GridCell{} || (!Oil(at) && !Oil(came)) || !CanStep(at, way)) return {};
    return way;
}

bool MazeGrid::CanStep(GridCell from, GridCell step) const {
    const GridCell to = from + step;
    if (!Free(to)) return false;
    if (oneWay.empty()) return true;
    // Only the exact opposite is refused: an arrow to the right stops a step left, but not one up
    // or down.
    auto against = [&](GridCell c) {
        if (!Contains(c)) return false;
        const int d = oneWay[size_t(Index(c))];
        return d >= 0 && kSteps[d].x == -step.x && kSteps[d].y == -step.y;
    };
    return !against(from) && !against(to);
}

}  // namespace mr
