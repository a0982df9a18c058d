#pragma once
// The short sounds that answer what the player does: pickups, a flag, the parking
// opening, a crash, a win, a loss and a refused tap. Soft arcade style, each distinct.
#include <cstddef>

#include "art/Signal.h"

namespace mr {

class CueSynth {
public:
    // A car part picked up: a bright two-step blip.
    static Signal Pickup();
    // A clock picked up: tick-tock and a small bell.
    static Signal PickupClock();
    // A jerry can picked up: two rising glugs.
    static Signal PickupFuel();
    // A flag: a rising two-note chime.
    static Signal Flag();
    // The parking opens: a small fanfare.
    static Signal ParkingOpen();
    // A crash into an enemy car: a dull thud with a short skid.
    static Signal Crash();
    // A won level: a four-note jingle.
    static Signal Win();
    // A lost run: a falling phrase.
    static Signal Loss();
    // A locked or unaffordable tap: a muted buzz.
    static Signal Refused();

private:
    // A sine blip with a little second harmonic, gliding from f0 to f1 and decaying.
    static void Blip(Signal& s, double at, double seconds, double f0, double f1, float level, double decay);
    // A struck bell: inharmonic partials, each decaying on its own.
    static void Bell(Signal& s, double at, double hz, float level, double decay);
    // A brassy held note with an optional vibrato, from `at` for `length` seconds.
    static void Brass(Signal& s, double at, double length, double hz, float level, double vibrato);
    // Starts and ends a sound in silence: the first 3 ms fade in, the last `seconds` fade out.
    static void FadeEdges(Signal& s, double seconds);
};

}  // namespace mr
