#pragma once
// Every sound of the game, synthesized at start-up and looked up by name.
#include <map>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace mr {

class SoundLibrary {
public:
    // Synthesizes every sound: engine, menu_music, clock_warning, horn_0..horn_5, tap.
    static SoundLibrary Build();
    // The clip of a name, or nullptr for an unknown name.
    AudioClipPtr Get(const std::string& name) const;
    // Every clip name, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace mr
