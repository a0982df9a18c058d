/*
 * Synthesises single notes from a wavetable and sums them into a signal, wrapping positions past
 * its end.
 */
#include "art/NoteVoice.h"

#include <algorithm>
#include <cmath>

namespace mr {

double NoteVoice::Hz(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

void NoteVoice::Play(Signal& s, const Wavetable& table, size_t start, size_t length, double hz, float level,
                     double attack, double decay, float sustain, double release) {
    size_t total = length + size_t(release * Signal::kRate);
    // The unsigned phase overflows back to the start of the cycle by design.
    uint32_t step = Wavetable::Step(hz, Signal::kRate), phase = 0;
    // Attack, decay and release are divisors here and must be above zero.
    float rise = float(1 / (attack * Signal::kRate)), fall = float(std::exp(-1 / (decay * Signal::kRate)));
    // Using a quarter of the release time lets the note fall to about 2 % by its last sample.
    float drop = float(std::exp(-1 / (release * Signal::kRate / 4)));
    float a = 0, d = 1, r = 1;
    for (size_t i = 0; i < total; ++i, phase += step) {
        a = std::min(1.f, a + rise);
        d *= fall;
        if (i >= length) r *= drop;
        // Decay runs from the note's first sample, alongside the attack. With a sustain of 0.7,
        // the level after one decay time is 0.7 + 0.3 * 0.37, about 0.81.
        float env = a * (sustain + (1 - sustain) * d) * r;
        s.AddWrapped(start + i, level * env * table.At(phase));
    }
}

}  // namespace mr
