/*
 * Filters, reverberates and exports the float samples in data_. The effects are recursive and
 * carry state from sample to sample; for a loop they first run over the end of the signal without
 * writing, so that sample 0 meets the state the end leaves behind and the seam stays smooth.
 * ToClip scales to 16 bits and leaves the signal itself unchanged.
 */
#include "art/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mr {

namespace {

// A feedback comb filter with damping, as used in Schroeder reverbs.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float feedback, damp, store = 0;
    Comb(size_t len, float fb, float d) : buf(len, 0.f), feedback(fb), damp(d) {}
    float Step(float x) {
        float y = buf[pos];
        // A low-pass inside the feedback path, so high tones fade faster with each echo.
        store = y * (1 - damp) + store * damp;
        buf[pos] = x + store * feedback;
        if (++pos == buf.size()) pos = 0;
        return y;
    }
};

// An all-pass diffuser.
struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
    explicit AllPass(size_t len) : buf(len, 0.f) {}
    float Step(float x) {
        float b = buf[pos];
        buf[pos] = x + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return b - x;
    }
};

}  // namespace

size_t Signal::PrimeStart(bool loop, double seconds) const {
    size_t prime = size_t(seconds * kRate);
    // Without a loop this is the end, so the priming pass does not run; a loop shorter than the
    // priming time is run through whole, once.
    return loop ? (data_.size() > prime ? data_.size() - prime : 0) : data_.size();
}

void Signal::LowPass(double cutoffHz, bool loop) {
    float a = float(1 - std::exp(-2 * std::numbers::pi * cutoffHz / kRate)), y = 0;
    for (size_t i = PrimeStart(loop, 0.5); i < data_.size(); ++i) y += a * (data_[i] - y);
    for (float& x : data_) x = y += a * (x - y);
}

void Signal::HighPass(double cutoffHz, bool loop) {
    float a = float(1 - std::exp(-2 * std::numbers::pi * cutoffHz / kRate)), low = 0;
    for (size_t i = PrimeStart(loop, 0.5); i < data_.size(); ++i) low += a * (data_[i] - low);
    for (float& x : data_) {
        low += a * (x - low);
        x -= low;
    }
}

void Signal::Reverb(float wet, float feedback, bool loop) {
    std::vector<Comb> combs;
    // Unequal lengths spread the echoes instead of stacking them at one spacing.
    for (size_t len : {1557u, 1617u, 1491u, 1422u, 1277u, 1356u}) combs.emplace_back(len, feedback, 0.3f);
    std::vector<AllPass> passes{AllPass(556), AllPass(441), AllPass(341)};
    auto step = [&](float dry) {
        float y = 0;
        for (Comb& c : combs) y += c.Step(dry * 0.1f);
        for (AllPass& p : passes) y = p.Step(y);
        return y;
    };
    for (size_t i = PrimeStart(loop, 4); i < data_.size(); ++i) step(data_[i]);
    // Both terms read the dry sample before it is overwritten; wet 0.28 keeps 0.86 of it.
    for (float& x : data_) x = x * (1 - wet * 0.5f) + step(x) * wet;
}

float Signal::Peak() const {
    float peak = 0;
    for (float x : data_) peak = std::max(peak, std::fabs(x));
    return peak;
}

AudioClipPtr Signal::ToClip(const std::string& name, float peak) const {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    float p = Peak(), target = std::min(peak, 0.89f) * 32767.f;
    // Silence gets gain 0 instead of a division by zero; a signal peaking at 0.5 with `peak` 0.8
    // gets a gain of about 52427.
    float gain = p > 0 ? target / p : 0;
    clip->samples.reserve(data_.size());
    for (float x : data_) clip->samples.push_back(int16_t(std::lround(std::clamp(x * gain, -target, target))));
    return clip;
}

}  // namespace mr
