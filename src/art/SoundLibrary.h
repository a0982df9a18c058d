#pragma once
// Every sound of the game, synthesized and looked up by name. It can be made at
// once or clip by clip (one a frame behind a loading bar).
#include <map>
#include <string>
#include <vector>

#include "art/PartsMade.h"
#include "engine/audio/AudioClip.h"

namespace mr {

class SoundLibrary {
public:
    // Synthesizes every sound: engine, menu_music, clock_warning, horn_0..horn_5, tap, the event cues (pickup,
    // pickup_clock, pickup_fuel, flag, parking_open, crash, win, loss, refused), level_music_0..2 (one per chapter).
    static SoundLibrary Build();
    // Number of parts (one clip each) the library is made in.
    static int PartCount();
    // Synthesizes part `n` (0 to PartCount() - 1) unless it is made already.
    void MakePart(int n);
    // Synthesizes every part not made yet.
    void MakeRest();
    // Whether part `n` is made.
    bool HasPart(int n) const;
    // The clip of a name, or nullptr for an unknown name.
    AudioClipPtr Get(const std::string& name) const;
    // Every clip name, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, AudioClipPtr> clips_;
    PartsMade made_;   // which parts are made
};

}  // namespace mr
