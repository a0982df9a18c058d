#include "play/OilPatches.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "play/HintOnce.h"

namespace mr {

namespace {
// A grid point as the trace writes it.
Json Cell(Vec2 p) { return Json{{"x", int(std::lround(p.x))}, {"y", int(std::lround(p.y))}}; }
}  // namespace

bool OilPatches::IsOil(Vec2 point) const {
    for (const Vec2& cell : cells)
        if (std::lround(cell.x) == std::lround(point.x) && std::lround(cell.y) == std::lround(point.y)) return true;
    return false;
}

bool OilPatches::Entering(Vec2 to) {
    if (!IsOil(to)) return false;
    if (slideSound) slideSound->Play();
    if (Trace::enabled()) Trace::Emit("oil", Cell(to));
    HintOnce::Show(records, tutorial, hintName, hintText);
    return true;
}

void OilPatches::SlidPast(Vec2 at, Vec2 asked) {
    if (!Trace::enabled()) return;
    Json where = Cell(at);
    where["askedX"] = int(std::lround(asked.x));
    where["askedY"] = int(std::lround(asked.y));
    Trace::Emit("oil_slide", where);
}

}  // namespace mr
