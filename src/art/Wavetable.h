#pragma once
// One period of a waveform made of harmonics, read with a fixed-point phase: cheap oscillators.
#include <cstdint>
#include <vector>

namespace mr {

class Wavetable {
public:
    // A table of the given harmonic amplitudes (entry 0 is the fundamental).
    explicit Wavetable(const std::vector<float>& harmonics);
    // The waveform at a phase (a full period is 2^32).
    float At(uint32_t phase) const {
        uint32_t i = phase >> kFracBits;
        float t = float(phase & kFracMask) * (1.f / float(kFracMask + 1));
        return values_[i] + (values_[i + 1] - values_[i]) * t;
    }
    // Phase step per sample for a frequency at a sample rate.
    static uint32_t Step(double hz, int rate) { return uint32_t(int64_t(hz / rate * 4294967296.0) & 0xffffffff); }
    // A plain sine.
    static const Wavetable& Sine();

private:
    static constexpr int kBits = 11;                  // 2048 entries
    static constexpr int kFracBits = 32 - kBits;
    static constexpr uint32_t kFracMask = (1u << kFracBits) - 1;
    std::vector<float> values_;                       // one period plus a wrap-around entry
};

}  // namespace mr
