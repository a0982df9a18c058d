#pragma once
// The player's two volume controls: music and every other sound. The device
// layer multiplies each source's own volume by its channel's.
namespace mr {

struct AudioMixer {
    static inline float musicVolume = 1;   // 0..1, for sources marked as music
    static inline float soundVolume = 1;   // 0..1, for every other source and every one-shot

    // The channel volume of a source marked (or not) as music.
    static float Channel(bool music) { return music ? musicVolume : soundVolume; }
};

}  // namespace mr
