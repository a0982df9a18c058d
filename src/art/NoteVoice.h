#pragma once
// One note of a wavetable voice added into a signal: attack, decay towards a sustain
// level and a release, wrapping around the end so that loops ring into their start.
#include <cstddef>

#include "art/Signal.h"
#include "art/Wavetable.h"

namespace mr {

class NoteVoice {
public:
    // Frequency of a MIDI pitch (69 is A 440).
    static double Hz(int pitch);
    // Adds a note from sample `start`, held `length` samples, then released over `release` seconds;
    // `attack` and `decay` in seconds, `sustain` the held fraction of the level.
    static void Play(Signal& s, const Wavetable& table, size_t start, size_t length, double hz, float level,
                     double attack, double decay, float sustain, double release);
};

}  // namespace mr
