/*
 * Composes the menu loop by adding chords, bass, melody, broken chords and a shaker into one
 * signal, then giving the mix reverb and a high-pass. Every layer takes its timing from Beat, and
 * the pitched accompaniment reads one chord table, which keeps them in step and in harmony. Run
 * maps a stage number to one part, and the dry layers have to be complete before the reverb stages
 * begin.
 */
#include "art/MusicComposer.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "art/ArtRandom.h"
#include "art/NoteVoice.h"
#include "art/TuneNotation.h"
#include "art/Wavetable.h"

namespace mr {

namespace {

constexpr Chord kC{{60, 64, 67}, 48}, kAm{{57, 60, 64}, 45}, kF{{57, 60, 65}, 41}, kG{{55, 59, 62}, 43}, kEm{{55, 59, 64}, 40};
// One chord a bar. The closing G leads back to the C that opens the loop.
constexpr std::array<Chord, MusicComposer::kBars> kChords = {kC, kAm, kF, kG, kC, kAm, kF, kG, kF, kG, kEm, kAm, kF, kG, kC, kG};

// The tune, four beats to a bar.
const std::vector<Note>& Tune() {
    // Each entry is start beat, length in beats and pitch. The last note ends at beat 62.5, which
    // leaves a short rest before the loop comes round at 64.
    static const std::vector<Note> tune = {
        {0, 1, 76}, {1, 1, 79}, {2, 1, 76}, {3, 1, 74},
        {4, 1.5f, 72}, {5.5f, 0.5f, 76}, {6, 2, 69},
        {8, 1, 69}, {9, 1, 72}, {10, 1, 77}, {11, 1, 76},
        {12, 3, 74},
        {16, 1, 76}, {17, 1, 79}, {18, 1, 84}, {19, 1, 83},
        {20, 2, 81}, {22, 1, 79}, {23, 1, 76},
        {24, 1, 77}, {25, 1, 76}, {26, 1, 74}, {27, 1, 72},
        {28, 2, 74}, {30, 1, 71}, {31, 1, 74},
        {32, 1, 72}, {33, 1, 77}, {34, 2, 81},
        {36, 1.5f, 79}, {37.5f, 0.5f, 77}, {38, 2, 74},
        {40, 1, 76}, {41, 1, 79}, {42, 2, 83},
        {44, 3, 81},
        {48, 1, 81}, {49, 1, 79}, {50, 1, 77}, {51, 1, 81},
        {52, 1, 79}, {53, 1, 77}, {54, 1, 74}, {55, 1, 71},
        {56, 2, 72}, {58, 1, 76}, {59, 1, 79},
        {60, 2.5f, 74},
    };
    return tune;
}

}  // namespace

size_t MusicComposer::Beat() { return size_t(Signal::kRate) * 60 / kTempo; }

// Bar b indexes the chord table unchecked, so it must lie in 0 to kBars - 1. Three pitches in two
// detuned voices make six notes, whose release runs into the next bar.
void MusicComposer::Pads(Signal& s, int b) {
    static const Wavetable pad({1.f, 0.22f, 0.08f, 0.03f});
    size_t bar = Beat() * 4;
    for (int p : kChords[b].pitches)
        for (double detune : {0.9975, 1.0025})
            NoteVoice::Play(s, pad, b * bar, bar, NoteVoice::Hz(p) * detune, 0.05f, 0.45, 2.0, 0.7f, 0.6);
}

void MusicComposer::Bass(Signal& s) {
    static const Wavetable bass({1.f, 0.35f, 0.1f});
    // Start beat, length and semitones above the root. Each note stops just short of the next; bar
    // 1, an A minor with root 45, plays 45 on beats 4 and 6 and 52 on beat 7.
    const struct { float beat, length; int offset; } pattern[] = {{0, 1.8f, 0}, {2, 0.9f, 0}, {3, 0.9f, 7}};
    for (int b = 0; b < kBars; ++b)
        for (const auto& n : pattern)
            NoteVoice::Play(s, bass, size_t((b * 4 + n.beat) * Beat()), size_t(n.length * Beat()), NoteVoice::Hz(kChords[b].root + n.offset), 0.32f,
                  0.012, 0.5, 0.35f, 0.08);
}

void MusicComposer::Melody(Signal& s) {
    static const Wavetable body({1.f, 0.12f}), bell({0.f, 0.5f, 0.3f, 0.15f, 0.05f});
    for (const Note& n : Tune()) {
        size_t start = size_t(n.beat * Beat()), length = size_t(n.length * Beat());
        NoteVoice::Play(s, body, start, length, NoteVoice::Hz(n.pitch), 0.2f, 0.008, 0.9, 0.3f, 0.3);
        // With no sustain and a decay of 0.15 s, the bell only marks the start of the note, while
        // the body carries its length.
        NoteVoice::Play(s, bell, start, length, NoteVoice::Hz(n.pitch), 0.08f, 0.004, 0.15, 0.f, 0.2);
    }
}

void MusicComposer::Arpeggio(Signal& s) {
    static const Wavetable pluck({1.f, 0.f, 0.25f});
    // Indices into the chord's three pitches, running up and back down. Over the F chord of bar 8,
    // raised an octave, that gives 69, 72, 77, 72 and repeats.
    const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int b = kBars / 2; b < kBars; ++b)
        for (int i = 0; i < 8; ++i) {
            size_t start = size_t((b * 4 + i * 0.5) * Beat());
            NoteVoice::Play(s, pluck, start, Beat() / 2, NoteVoice::Hz(kChords[b].pitches[order[i]] + 12), 0.045f, 0.003, 0.2, 0.f, 0.15);
        }
}

void MusicComposer::Shaker(Signal& s) {
    ArtRandom rng(100);
    size_t len = size_t(0.05 * Signal::kRate);
    Signal hiss(len);
    for (size_t i = 0; i < len; ++i) hiss[i] = rng.Signed() * float(std::exp(-double(i) / (0.012 * Signal::kRate)));
    hiss.HighPass(5000, false);
    // The shaker waits for bar 4 and sounds half a beat after each beat, first at beat 16.5. One
    // burst, made once above, is reused for every hit.
    for (int b = 4; b < kBars; ++b)
        for (int i = 0; i < 4; ++i) {
            size_t start = size_t((b * 4 + i + 0.5) * Beat());
            for (size_t k = 0; k < len; ++k) s.AddWrapped(start + k, 0.05f * hiss[k]);
        }
}

MusicComposer::MusicComposer() : Composition(Beat() * 4 * kBars) {}

// Stages 0 to 15 are the bars of chords, 16 to 19 the other layers, 20 the reverb's warm-up, 21 to
// 28 its stretches and 29 the high-pass. The number is reduced after each group, so adding a layer
// means changing the switch, the 5 subtracted below and kStages together.
void MusicComposer::Run(int stage) {
    if (stage < kBars) return Pads(signal, stage);
    stage -= kBars;
    switch (stage) {
        case 0: return Bass(signal);
        case 1: return Melody(signal);
        case 2: return Arpeggio(signal);
        case 3: return Shaker(signal);
        case 4: return reverb.Prime(signal);
        default: break;
    }
    stage -= 5;
    if (stage < kReverbStretches) {
        // Rounded up, so the eight stretches leave no samples over at the end.
        const size_t stretch = (signal.Size() + kReverbStretches - 1) / kReverbStretches;
        reverb.Mix(signal, size_t(stage) * stretch, size_t(stage + 1) * stretch, kReverbWet);
        return;
    }
    signal.HighPass(30, true);
}

Signal MusicComposer::Compose() {
    MusicComposer composer;
    return composer.Take();
}

}  // namespace mr
