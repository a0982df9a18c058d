/*
 * Builds a chapter's music loop by adding layers of notes and noise into one signal. A table of
 * styles gives each chapter its tempo, chords, tune and levels, and the layer functions read their
 * part of it. Run turns a stage number into one piece of work. The order matters: the dry layers
 * must all be in the signal before the reverb is primed and mixed, and the high-pass filters the
 * finished mix.
 */
#include "art/LevelMusic.h"

#include <array>
#include <cmath>
#include <vector>

#include "art/ArtRandom.h"
#include "art/NoteVoice.h"
#include "art/TuneNotation.h"
#include "art/Wavetable.h"

namespace mr {

namespace {

// What makes a chapter's loop its own.
struct Style {
    // Must not be zero, as BeatOf divides by it.
    int tempo;                                   // beats per minute
    // One chord a bar: the pitches sound in the pads, the root after them drives the bass.
    std::array<Chord, LevelMusic::kBars> chords;
    // Note starts count beats from the start of the loop, so eight bars span 0 to 32.
    std::vector<Note> tune;
    float pad, bass, lead, bell;                 // levels of the layers
    bool walkingBass;                            // eighth-note bass (else root and fifth)
    float shaker;                                // off-beat shaker level (0: none)
    float reverb;                                // wet share
};

// The table is built on the first call and lives on, so the returned reference stays valid.
const Style& StyleOf(int chapter) {
    static const std::array<Style, LevelMusic::kChapters> styles = {{
        // Town: G major, bouncy, bright plucked lead.
        {112,
         {{{{55, 59, 62}, 43}, {{54, 57, 62}, 38}, {{55, 59, 64}, 40}, {{55, 60, 64}, 36},
           {{55, 59, 62}, 43}, {{54, 57, 62}, 38}, {{55, 60, 64}, 36}, {{54, 57, 62}, 38}}},
         {{0, 1, 74}, {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 71}, {3, 1, 67}, {4, 1, 69}, {5, 1, 71}, {6, 2, 74},
          {8, 1, 76}, {9, 1, 74}, {10, 1, 71}, {11, 1, 74}, {12, 3, 72}, {16, 1, 74}, {17, 0.5f, 76},
          {17.5f, 0.5f, 78}, {18, 1, 79}, {19, 1, 74}, {20, 1, 76}, {21, 1, 74}, {22, 2, 69}, {24, 1, 72},
          {25, 1, 71}, {26, 1, 69}, {27, 1, 67}, {28, 2, 69}, {30, 2, 66}},
         0.035f, 0.26f, 0.15f, 0.05f, true, 0.045f, 0.2f},
        // Desert: D minor, slow and sparse, long notes over a drone-like bass.
        {92,
         {{{{57, 62, 65}, 38}, {{57, 62, 65}, 38}, {{55, 60, 64}, 36}, {{57, 62, 65}, 38},
           {{58, 62, 65}, 34}, {{55, 60, 64}, 36}, {{57, 60, 64}, 33}, {{57, 62, 65}, 38}}},
         {{0, 2, 74}, {3, 1, 72}, {4, 3, 69}, {8, 1, 67}, {9, 1, 69}, {10, 2, 65}, {14, 2, 62}, {16, 2, 69},
          {19, 1, 72}, {20, 2, 74}, {24, 1, 72}, {25, 1, 69}, {26, 2, 67}, {28, 4, 62}},
         0.03f, 0.3f, 0.13f, 0.03f, false, 0.f, 0.3f},
        // Snow: C major, airy pads and high bells, barely any bass.
        {84,
         {{{{64, 67, 71}, 36}, {{60, 64, 67}, 45}, {{60, 64, 69}, 41}, {{62, 67, 71}, 43},
           {{64, 67, 71}, 36}, {{60, 64, 67}, 45}, {{60, 64, 69}, 41}, {{62, 67, 71}, 43}}},
         {{0, 2, 79}, {2, 2, 83}, {4, 4, 81}, {8, 2, 76}, {10, 2, 79}, {12, 4, 77}, {16, 2, 79}, {18, 2, 84},
          {20, 4, 83}, {24, 2, 81}, {26, 2, 79}, {28, 4, 74}},
         0.05f, 0.14f, 0.06f, 0.1f, false, 0.f, 0.42f},
    }};
    // A chapter outside the table, such as -1 or 3, gets the first style. The test comes before
    // the cast, which would turn -1 into a huge index.
    return styles[size_t(chapter < 0 || chapter >= LevelMusic::kChapters ? 0 : chapter)];
}

// Samples in a beat, rounded down to a whole number. The loop's length and the layers' positions
// all build on this value, so they stay aligned. At a rate of 44100, for instance, tempo 92 would
// give 28760.
size_t BeatOf(const Style& style) { return size_t(Signal::kRate) * 60 / size_t(style.tempo); }

// The held chords of bars [from, to).
void Pads(Signal& s, const Style& style, int from, int to) {
    static const Wavetable pad({1.f, 0.2f, 0.06f});
    size_t bar = BeatOf(style) * 4;
    // Each pitch sounds twice, 0.3 % flat and 0.3 % sharp, and the slow beating between the two
    // thickens the chord. A note is held for the whole bar and its 0.6 s release overlaps the next
    // one; the last bar's release wraps to the loop's start.
    for (int b = from; b < to; ++b)
        for (int p : style.chords[size_t(b)].pitches)
            for (double detune : {0.997, 1.003})
                NoteVoice::Play(s, pad, size_t(b) * bar, bar, NoteVoice::Hz(p) * detune, style.pad, 0.4, 2.0, 0.7f, 0.6);
}

void Bass(Signal& s, const Style& style) {
    static const Wavetable bass({1.f, 0.3f, 0.08f});
    size_t beat = BeatOf(style);
    for (int b = 0; b < LevelMusic::kBars; ++b) {
        int root = style.chords[size_t(b)].root;
        if (style.walkingBass) {
            // Semitones above the root for the bar's eight eighth notes: root, octave, fifth,
            // octave, then the same again but ending on the fourth. Each is held for 3/8 of a
            // beat, which leaves a short gap before the next.
            const int steps[] = {0, 12, 7, 12, 0, 12, 7, 5};
            for (int i = 0; i < 8; ++i)
                NoteVoice::Play(s, bass, size_t((b * 4 + i * 0.5) * double(beat)), beat / 2 - beat / 8,
                                NoteVoice::Hz(root + steps[i]), style.bass, 0.006, 0.3, 0.3f, 0.05);
        } else {
            // The root holds for two beats, then the softer fifth enters half a beat later. In bar
            // 1 that means beats 4 to 6 and 6.5 to 7.5.
            NoteVoice::Play(s, bass, size_t(b * 4) * beat, beat * 2, NoteVoice::Hz(root), style.bass, 0.02, 1.2, 0.5f, 0.2);
            NoteVoice::Play(s, bass, size_t((b * 4 + 2.5) * double(beat)), beat, NoteVoice::Hz(root + 7), style.bass * 0.6f,
                            0.02, 0.6, 0.3f, 0.2);
        }
    }
}

void Tune(Signal& s, const Style& style) {
    static const Wavetable lead({1.f, 0.25f, 0.12f, 0.05f}), bell({0.f, 0.5f, 0.3f, 0.15f, 0.05f});
    size_t beat = BeatOf(style);
    for (const Note& n : style.tune) {
        size_t start = size_t(n.beat * float(beat)), length = size_t(n.length * float(beat));
        NoteVoice::Play(s, lead, start, length, NoteVoice::Hz(n.pitch), style.lead, 0.006, 0.5, 0.25f, 0.25);
        // The bell doubles the tune an octave higher with no sustain, so it colours the start of a
        // note and fades while the lead holds on.
        NoteVoice::Play(s, bell, start, length, NoteVoice::Hz(n.pitch + 12), style.bell, 0.003, 0.3, 0.f, 0.3);
    }
}

void Shaker(Signal& s, const Style& style) {
    if (style.shaker <= 0) return;
    // The fixed seed gives the same noise on each run.
    ArtRandom rng(112);
    Signal hiss = Signal::Seconds(0.04);
    // The noise fades with a time constant of 0.01 s, so after the burst's 0.04 s about 2 % is
    // left and it ends without an audible cut.
    for (size_t i = 0; i < hiss.Size(); ++i) hiss[i] = rng.Signed() * float(std::exp(-double(i) / (0.01 * Signal::kRate)));
    hiss.HighPass(5000, false);
    size_t beat = BeatOf(style);
    for (int i = 0; i < LevelMusic::kBars * 4; ++i)
        for (size_t k = 0; k < hiss.Size(); ++k) s.AddWrapped(size_t((i + 0.5) * double(beat)) + k, style.shaker * hiss[k]);
}

}  // namespace

// The chapter is stored as given; Run looks it up through StyleOf again, so the length set here
// and the notes come from the same style.
LevelMusic::LevelMusic(int c) : Composition(BeatOf(StyleOf(c)) * 4 * kBars), chapter(c) {}

// The stage is renumbered after each group. Stage 9 becomes 5 after the pads and 1 after the four
// single stages, the second reverb stretch; stage 12 ends as 4 and falls through to the high-pass.
void LevelMusic::Run(int stage) {
    const Style& style = StyleOf(chapter);
    if (stage < kPadStages) return Pads(signal, style, stage * kBarsPerPadStage, (stage + 1) * kBarsPerPadStage);
    stage -= kPadStages;
    switch (stage) {
        case 0: return Bass(signal, style);
        case 1: return Tune(signal, style);
        case 2: return Shaker(signal, style);
        case 3: return reverb.Prime(signal);
        default: break;
    }
    stage -= 4;
    if (stage < kReverbStretches) {
        // Rounded up so that four stretches cover every sample. A size of 10 would give stretches
        // of 3, the last running from 9 to 12, so the end passed to Mix can lie past the signal.
        const size_t stretch = (signal.Size() + kReverbStretches - 1) / kReverbStretches;
        reverb.Mix(signal, size_t(stage) * stretch, size_t(stage + 1) * stretch, style.reverb);
        return;
    }
    signal.HighPass(30, true);
}

Signal LevelMusic::Compose(int chapter) {
    LevelMusic music(chapter);
    return music.Take();
}

}  // namespace mr
