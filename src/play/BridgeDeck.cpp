/*
 * Compares the car's cell with the bridge cells each frame and acts only when the answer turns
 * from no to yes.
 */
#include "play/BridgeDeck.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "engine/scene/GameObject.h"
#include "play/HintOnce.h"
#include "play/RoadCell.h"

namespace mr {

bool BridgeDeck::Carries(Vec2 position) const {
    return std::any_of(cells.begin(), cells.end(), [&](Vec2 cell) { return SameCell(cell, position); });
}

bool BridgeDeck::CarriesCar() const { return car && Carries(car->transform.position().xy()); }

void BridgeDeck::Update() {
    const bool on = CarriesCar();
    // `on` already implies a car, so the trace below may dereference it.
    if (on && !carWasOn) {
        if (driveSound) driveSound->Play();
        if (Trace::enabled()) Trace::Emit("bridge", CellJson(car->transform.position().xy()));
        HintOnce::Show(records, tutorial, hintName, hintText);
    }
    // Stored on leaving too, which readies the sound for the next bridge.
    carWasOn = on;
}

}  // namespace mr
