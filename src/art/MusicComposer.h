#pragma once
// The calm menu music: sixteen bars of soft chords, a bass and a melody, looping seamlessly.
// Composed at once, or a stage at a time (each short) by one composer object.
#include "art/Reverberator.h"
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

    // The stages of a composition, in order: the chords bar by bar, bass, melody, broken chords, shaker,
    // the reverb's warm-up, the reverb stretch by stretch, the high-pass.
    static int StageCount();
    MusicComposer();
    // Runs every stage up to and including `stage` that has not run yet.
    void RunThrough(int stage);
    // Whether every stage has run.
    bool Done() const { return next >= StageCount(); }
    // The loop, once done (the composer is spent).
    Signal Take();

private:
    static constexpr int kReverbStretches = 8;
    static constexpr float kReverbWet = 0.28f;
    // Runs stage `stage`.
    void Run(int stage);

    // Samples per beat.
    static size_t Beat();
    // Held chords of bar `b`, soft attack, two slightly detuned voices.
    static void Pads(Signal& s, int b);
    // Root and fifth plucks.
    static void Bass(Signal& s);
    // The tune on a soft electric piano.
    static void Melody(Signal& s);
    // Quiet broken chords in the second half.
    static void Arpeggio(Signal& s);
    // A very soft shaker on the off-beats.
    static void Shaker(Signal& s);

    Signal signal;
    Reverberator reverb{0.8f};
    int next = 0;   // the next stage to run
};

}  // namespace mr
