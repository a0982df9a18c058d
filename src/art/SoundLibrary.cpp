#include "art/SoundLibrary.h"

#include "art/EffectSynth.h"
#include "art/HornSynth.h"
#include "art/MusicComposer.h"

namespace mr {

SoundLibrary SoundLibrary::Build() {
    SoundLibrary lib;
    auto put = [&](const std::string& name, const Signal& s, float peak) { lib.clips_[name] = s.ToClip(name, peak); };
    put("engine", EffectSynth::Engine(), 0.8f);
    put("menu_music", MusicComposer::Compose(), 0.75f);
    put("clock_warning", EffectSynth::ClockWarning(), 0.85f);
    put("tap", EffectSynth::Tap(), 0.5f);
    for (int h = 0; h < HornSynth::kCount; ++h) put("horn_" + std::to_string(h), HornSynth::Horn(h), 0.8f);
    return lib;
}

AudioClipPtr SoundLibrary::Get(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : clips_) names.push_back(entry.first);
    return names;
}

}  // namespace mr
