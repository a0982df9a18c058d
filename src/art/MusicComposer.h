#pragma once
// The calm menu music: sixteen bars of soft chords, a bass and a melody, looping seamlessly.
#include "art/Signal.h"

namespace mr {

class MusicComposer {
public:
    // Beats per minute.
    static constexpr int kTempo = 100;
    // Bars in the loop (4/4).
    static constexpr int kBars = 16;

    // The whole loop (38.4 s); notes ringing past the end continue at the start.
    static Signal Compose();

private:
    // Samples per beat.
    static size_t Beat();
    // Held chords, soft attack, two slightly detuned voices.
    static void Pads(Signal& s);
    // Root and fifth plucks.
    static void Bass(Signal& s);
    // The tune on a soft electric piano.
    static void Melody(Signal& s);
    // Quiet broken chords in the second half.
    static void Arpeggio(Signal& s);
    // A very soft shaker on the off-beats.
    static void Shaker(Signal& s);
};

}  // namespace mr
