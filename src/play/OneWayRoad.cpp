/*
 * Checks the car's steps against the arrows and signals passing or refusal. A cell without an
 * arrow yields (0, 0), which forbids nothing.
 */
#include "play/OneWayRoad.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "play/HintOnce.h"
#include "play/RoadCell.h"

namespace mr {

Vec2 OneWayRoad::WayAt(Vec2 point) const {
    for (const Arrow& arrow : arrows)
        if (SameCell(arrow.cell, point)) return arrow.way;
    return {};
}

bool OneWayRoad::Allows(Vec2 from, Vec2 step) const {
    // Only the exact opposite is barred: an arrow (1, 0) stops a step (-1, 0), but lets (0, 1)
    // cross it.
    auto against = [&](Vec2 point) {
        const Vec2 way = WayAt(point);
        return (way.x != 0 || way.y != 0) && way.x == -step.x && way.y == -step.y;
    };
    return !against(from) && !against(from + step);
}

void OneWayRoad::Entering(Vec2 to) {
    const Vec2 way = WayAt(to);
    if (way.x == 0 && way.y == 0) return;
    if (passSound) passSound->Play();
    if (Trace::enabled()) Trace::Emit("one_way", CellJson(to));
    ShowHint();
}

void OneWayRoad::Refused(Vec2 at, Vec2 step) {
    // The mover may repeat a refused step every frame; only a new cell or direction is reported.
    if (at == refusedAt && step == refusedStep) return;
    refusedAt = at;
    refusedStep = step;
    if (Trace::enabled()) Trace::Emit("one_way_refused", CellJson(at));
    ShowHint();
}

void OneWayRoad::ShowHint() { HintOnce::Show(records, tutorial, hintName, hintText); }

}  // namespace mr
