#include "play/BridgeDeck.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "engine/scene/GameObject.h"
#include "play/HintOnce.h"

namespace mr {

bool BridgeDeck::Carries(Vec2 position) const {
    // The nearest cell, halves upward as the tilemap rounds.
    const float x = std::floor(position.x + 0.5f), y = std::floor(position.y + 0.5f);
    for (const Vec2& cell : cells)
        if (std::floor(cell.x + 0.5f) == x && std::floor(cell.y + 0.5f) == y) return true;
    return false;
}

bool BridgeDeck::CarriesCar() const { return car && Carries(car->transform.position().xy()); }

void BridgeDeck::Update() {
    const bool on = CarriesCar();
    if (on && !carWasOn) {
        if (driveSound) driveSound->Play();
        const Vec2 at = car->transform.position().xy();
        if (Trace::enabled())
            Trace::Emit("bridge", Json{{"x", int(std::lround(at.x))}, {"y", int(std::lround(at.y))}});
        HintOnce::Show(records, tutorial, hintName, hintText);
    }
    carWasOn = on;
}

}  // namespace mr
