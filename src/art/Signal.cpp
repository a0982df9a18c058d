/*
 * Filters a sample buffer in place and converts it to 16-bit audio. For loops, the filters first
 * run over the signal's end without writing, so their state at sample 0 continues from the last
 * sample.
 */
#include "art/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Reverberator.h"

namespace mr {

size_t Signal::PrimeStart(bool loop, double seconds) const {
    size_t prime = size_t(seconds * kRate);
    // Without a loop the start equals the size, so warm-up loops run zero times. Half a second is
    // 22050 samples; a loop of 100000 starts at 77950.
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
        // Subtracting the running low-pass leaves the high part.
        x -= low;
    }
}

void Signal::Reverb(float wet, float feedback, bool loop) {
    Reverberator reverb(feedback);
    if (loop) reverb.Prime(*this);
    reverb.Mix(*this, 0, data_.size(), wet);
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
    // Silence gets gain 0, avoiding a division by zero.
    float gain = p > 0 ? target / p : 0;
    clip->samples.reserve(data_.size());
    for (float x : data_) clip->samples.push_back(int16_t(std::lround(std::clamp(x * gain, -target, target))));
    return clip;
}

}  // namespace mr
