#pragma once
// Every sound of the game, synthesized and looked up by name. It can be made at
// once or part by part (behind a loading bar): a clip a part, the music a stage
// of its composition a part and its clip one more.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/Composition.h"
#include "art/PartsMade.h"
#include "engine/audio/AudioClip.h"

namespace mr {

class SoundLibrary {
public:
    static constexpr const char* kMusic = "menu_music";   // the menu music's clip

    // Synthesizes every sound: engine, menu_music, clock_warning, horn_0..horn_5, tap, the event cues (pickup,
    // pickup_clock, pickup_fuel, flag, parking_open, crash, win, loss, refused), level_music_0..2 (one per chapter).
    static SoundLibrary Build();
    // Number of parts the library is made in.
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
    std::map<std::string, std::unique_ptr<Composition>> composing_;   // the music being composed, by clip name
};

}  // namespace mr
