#pragma once
// A mono sound being synthesized: float samples with mixing, filtering and conversion to a clip.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace mr {

class Signal {
public:
    // Sample rate of every sound of the game.
    static constexpr int kRate = 44100;

    // Silence of the given number of samples.
    explicit Signal(size_t samples) : data_(samples, 0.f) {}
    // Silence lasting the given seconds.
    static Signal Seconds(double seconds) { return Signal(size_t(seconds * kRate + 0.5)); }

    // Number of samples.
    size_t Size() const { return data_.size(); }
    // Sample i.
    float& operator[](size_t i) { return data_[i]; }
    // Sample i.
    float operator[](size_t i) const { return data_[i]; }
    // Adds v at sample i, wrapping around the end (for loops); nothing for an empty signal.
    void AddWrapped(size_t i, float v) {
        size_t n = data_.size();
        if (n) data_[i < n ? i : i % n] += v;
    }
    // Adds v at sample i when it lies inside the signal.
    void Add(size_t i, float v) { if (i < data_.size()) data_[i] += v; }

    // One-pole low-pass at a cutoff frequency; `loop` filters as if the signal repeated forever.
    void LowPass(double cutoffHz, bool loop);
    // One-pole high-pass (removes rumble and offset); `loop` as for LowPass.
    void HighPass(double cutoffHz, bool loop);
    // Schroeder reverb mixed in at `wet`; `loop` lets the tail of the end ring into the start.
    void Reverb(float wet, float feedback, bool loop);
    // The largest absolute sample.
    float Peak() const;
    // A clip scaled so that its peak is `peak` of full scale (at most 0.89, under -1 dBFS).
    AudioClipPtr ToClip(const std::string& name, float peak) const;

private:
    // Where filtering of a loop starts warming up: the given seconds before the end
    // (the whole signal when shorter); the end when not a loop.
    size_t PrimeStart(bool loop, double seconds) const;

    std::vector<float> data_;
};

}  // namespace mr
