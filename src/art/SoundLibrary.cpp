#include "art/SoundLibrary.h"

#include <functional>

#include "art/EffectSynth.h"
#include "art/HornSynth.h"
#include "art/MusicComposer.h"

namespace mr {

namespace {

// One clip: its name, how it is synthesized and the peak it is scaled to.
struct SoundPart {
    std::string name;
    std::function<Signal()> synthesize;
    float peak;
};

const std::vector<SoundPart>& Parts() {
    static const std::vector<SoundPart> parts = [] {
        std::vector<SoundPart> p = {
            {"engine", EffectSynth::Engine, 0.8f},
            {"menu_music", MusicComposer::Compose, 0.75f},
            {"clock_warning", EffectSynth::ClockWarning, 0.85f},
            {"tap", EffectSynth::Tap, 0.5f},
            {"gate_open", EffectSynth::GateOpen, 0.8f},
        };
        for (int h = 0; h < HornSynth::kCount; ++h)
            p.push_back({"horn_" + std::to_string(h), [h] { return HornSynth::Horn(h); }, 0.8f});
        return p;
    }();
    return parts;
}

}  // namespace

SoundLibrary SoundLibrary::Build() {
    SoundLibrary lib;
    lib.MakeRest();
    return lib;
}

int SoundLibrary::PartCount() { return int(Parts().size()); }

void SoundLibrary::MakePart(int n) {
    if (!made_.Claim(n, PartCount())) return;
    const SoundPart& part = Parts()[size_t(n)];
    clips_[part.name] = part.synthesize().ToClip(part.name, part.peak);
}

void SoundLibrary::MakeRest() {
    for (int n = 0; n < PartCount(); ++n) MakePart(n);
}

bool SoundLibrary::HasPart(int n) const { return made_.Has(n); }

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
