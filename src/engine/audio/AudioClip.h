#pragma once
// A sound in memory: mono 16-bit samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mr {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;   // mono
    float Length() const { return sampleRate > 0 ? float(samples.size()) / sampleRate : 0; }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace mr
