/*
 * Tells the mover which grid points carry oil and signals the car's arrival there; the mover
 * itself counts the slide steps.
 */
#include "play/OilPatches.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "play/HintOnce.h"
#include "play/RoadCell.h"

namespace mr {

bool OilPatches::IsOil(Vec2 point) const {
    return std::any_of(cells.begin(), cells.end(), [&](Vec2 cell) { return SameCell(cell, point); });
}

bool OilPatches::Entering(Vec2 to) {
    if (!IsOil(to)) return false;
    if (slideSound) slideSound->Play();
    if (Trace::enabled()) Trace::Emit("oil", CellJson(to));
    HintOnce::Show(records, tutorial, hintName, hintText);
    return true;
}

// Only writes a trace: the slide has already overruled the request, and nothing here changes the
// car's way.
void OilPatches::SlidPast(Vec2 at, Vec2 asked) {
    if (!Trace::enabled()) return;
    Json where = CellJson(at);
    where["askedX"] = int(std::lround(asked.x));
    where["askedY"] = int(std::lround(asked.y));
    Trace::Emit("oil_slide", where);
}

}  // namespace mr
