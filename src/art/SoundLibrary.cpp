#include "art/SoundLibrary.h"

#include <functional>

#include "art/CueSynth.h"
#include "art/EffectSynth.h"
#include "art/HornSynth.h"
#include "art/LevelMusic.h"
#include "art/MusicComposer.h"

namespace mr {

namespace {

// Peaks are set so that what can sound at once stays under -1 dBFS (0.89): in a level the moving
// engine (0.5 x its volume 0.5), the level music (0.8 x 0.3) and one cue (0.4); on the menus the menu
// music (0.75 x 0.55) and one cue or a horn (0.8 x 0.6). The cues' loudness lies within 5 dB of each other.
constexpr float kCuePeak = 0.4f;
constexpr float kMusicPeak = 0.75f;

// One clip: its name, how it is synthesized and the peak it is scaled to; or (no synthesis) one stage of a
// piece of music composed stage by stage, the part after its last stage making its clip.
struct SoundPart {
    std::string name;
    std::function<Signal()> synthesize;
    float peak;
    std::function<std::unique_ptr<Composition>()> compose = nullptr;
    int stage = -1;
};

// The parts of a piece of music: each of its stages, then its clip.
void AddComposition(std::vector<SoundPart>& parts, const std::string& name, float peak, int stages,
                    const std::function<std::unique_ptr<Composition>()>& compose) {
    for (int stage = 0; stage <= stages; ++stage) parts.push_back({name, nullptr, peak, compose, stage});
}

const std::vector<SoundPart>& Parts() {
    static const std::vector<SoundPart> parts = [] {
        std::vector<SoundPart> p = {
            {"engine", EffectSynth::Engine, 0.5f},
            {"clock_warning", EffectSynth::ClockWarning, kCuePeak},
            {"tap", EffectSynth::Tap, kCuePeak},
            {"pickup", CueSynth::Pickup, kCuePeak},
            {"pickup_clock", CueSynth::PickupClock, kCuePeak},
            {"pickup_fuel", CueSynth::PickupFuel, kCuePeak},
            {"flag", CueSynth::Flag, kCuePeak},
            {"parking_open", CueSynth::ParkingOpen, kCuePeak},
            {"crash", CueSynth::Crash, kCuePeak},
            {"win", CueSynth::Win, kCuePeak},
            {"loss", CueSynth::Loss, kCuePeak},
            {"refused", CueSynth::Refused, 0.25f},   // a steady buzz: loud for its peak
            {"gate_open", EffectSynth::GateOpen, kCuePeak},
            {"one_way", EffectSynth::OneWay, kCuePeak},
            {"smoke", EffectSynth::Smoke, kCuePeak},
            {"bridge", EffectSynth::Bridge, kCuePeak},
        };
        // The music a stage a part: each part stays short enough to leave the frame it runs in responsive.
        AddComposition(p, SoundLibrary::kMusic, kMusicPeak, MusicComposer::kStages, [] { return std::make_unique<MusicComposer>(); });
        for (int h = 0; h < HornSynth::kCount; ++h)
            p.push_back({"horn_" + std::to_string(h), [h] { return HornSynth::Horn(h); }, 0.8f});
        for (int c = 0; c < LevelMusic::kChapters; ++c)
            AddComposition(p, "level_music_" + std::to_string(c), 0.8f, LevelMusic::kStages, [c] { return std::make_unique<LevelMusic>(c); });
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
    if (!part.compose) {
        clips_[part.name] = part.synthesize().ToClip(part.name, part.peak);
        return;
    }
    if (clips_.count(part.name)) return;   // a later part made the clip already
    std::unique_ptr<Composition>& piece = composing_[part.name];
    if (!piece) piece = part.compose();
    if (part.stage < piece->StageCount()) {
        piece->RunThrough(part.stage);
        return;
    }
    clips_[part.name] = piece->Take().ToClip(part.name, part.peak);
    composing_.erase(part.name);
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
