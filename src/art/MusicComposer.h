#pragma once
// The calm menu music: sixteen bars of soft chords, a bass and a melody, looping seamlessly.
// Composed at once, or a stage at a time (each short) by one composer object.
#include "art/Composition.h"
#include "art/Reverberator.h"

namespace mr {

class MusicComposer : public Composition {
public:
    // Beats per minute.
    static constexpr int kTempo = 100;
    // Bars in the loop (4/4).
    static constexpr int kBars = 16;

    // The whole loop (38.4 s); notes ringing past the end continue at the start.
    static Signal Compose();

    // Stretches the reverb is mixed in, one a stage.
    static constexpr int kReverbStretches = 8;
    // The stages, in order: the chords bar by bar, bass, melody, broken chords, shaker, the reverb's
    // warm-up, the reverb stretch by stretch, the high-pass.
    static constexpr int kStages = kBars + 4 + 1 + kReverbStretches + 1;

    MusicComposer();
    int StageCount() const override { return kStages; }

private:
    static constexpr float kReverbWet = 0.28f;
    void Run(int stage) override;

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

    Reverberator reverb{0.8f};
};

}  // namespace mr
