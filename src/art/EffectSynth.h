#pragma once
// The game's short sounds and the engine loop.
#include "art/Signal.h"

namespace mr {

class EffectSynth {
public:
    // A one-second seamless engine hum: 84 Hz with harmonics, a slow throb and filtered rumble.
    static Signal Engine();
    // Three ticking beeps that cut through the engine, about 1.5 s.
    static Signal ClockWarning();
    // A soft short tap for buttons.
    static Signal Tap();
    // A gate swinging open: a low metal clank, then two rising chimes, about 0.6 s.
    static Signal GateOpen();
    // The car drives onto a one-way arrow: three thumps and a rising ping.
    static Signal OneWay();
    // A smoke can bursts behind the car: a soft pop, then a hiss that swells and dies away, about 0.7 s.
    static Signal Smoke();
    // The car rolls onto a bridge: two hollow knocks of wheels over a plank seam and a short wooden rumble.
    static Signal Bridge();
};

}  // namespace mr
