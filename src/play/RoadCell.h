#pragma once
// The road cell a level element or a car stands on, as the elements of a maze (arrows, oil, bridges,
// smoke) compare and trace it: positions rounded to the nearest whole cell.
#include <cmath>

#include "engine/data/Json.h"
#include "engine/math/Math.h"

namespace mr {

// Whether two positions round to the same cell.
inline bool SameCell(Vec2 a, Vec2 b) {
    return std::lround(a.x) == std::lround(b.x) && std::lround(a.y) == std::lround(b.y);
}

// The cell of a position as a trace event names it: {"x": X, "y": Y}.
inline Json CellJson(Vec2 p) { return Json{{"x", int(std::lround(p.x))}, {"y", int(std::lround(p.y))}}; }

}  // namespace mr
