#pragma once
// How the game's tunes are written down: notes in beats and chords in MIDI pitches.
#include <array>

namespace mr {

// A note of a tune: start and length in beats, MIDI pitch.
struct Note {
    float beat, length;
    int pitch;
};

// A bar's chord: three MIDI pitches and the bass root.
struct Chord {
    std::array<int, 3> pitches;
    int root;
};

}  // namespace mr
