// The reverb a stretch at a time sounds the same as in one pass, whatever the stretches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "art/Reverberator.h"
#include "art/Signal.h"

namespace mr {
namespace {

// A short decaying tone with a click at its end, so that the looped tail matters.
Signal Tone() {
    Signal s = Signal::Seconds(5);
    for (size_t i = 0; i < s.Size(); ++i) s[i] = 0.5f * std::sin(float(i) * 0.05f) * std::exp(-float(i) / 40000.f);
    s[s.Size() - 10] = 0.9f;
    return s;
}

std::vector<float> Samples(const Signal& s) {
    std::vector<float> out(s.Size());
    for (size_t i = 0; i < s.Size(); ++i) out[i] = s[i];
    return out;
}

TEST(Reverberator, StretchByStretchEqualsOnePass) {
    Signal whole = Tone();
    whole.Reverb(0.28f, 0.8f, true);
    for (size_t stretch : {size_t(1), size_t(777), size_t(44100), size_t(100000)}) {
        Signal parts = Tone();
        Reverberator reverb(0.8f);
        reverb.Prime(parts);
        for (size_t from = 0; from < parts.Size(); from += stretch) reverb.Mix(parts, from, from + stretch, 0.28f);
        EXPECT_EQ(Samples(parts), Samples(whole)) << "stretches of " << stretch;
    }
}

TEST(Reverberator, ALoopRingsIntoItsStartAndAPlainSignalDoesNot) {
    Signal looped = Tone(), plain = Tone(), dry = Tone();
    looped.Reverb(0.28f, 0.8f, true);
    plain.Reverb(0.28f, 0.8f, false);
    // The first samples: the click at the end rings into the loop's start, not into a plain signal's.
    float loopedDiff = 0, plainDiff = 0;
    for (size_t i = 0; i < 2000; ++i) {
        loopedDiff += std::fabs(looped[i] - dry[i] * (1 - 0.14f));
        plainDiff += std::fabs(plain[i] - dry[i] * (1 - 0.14f));
    }
    EXPECT_GT(loopedDiff, plainDiff);
}

}  // namespace
}  // namespace mr
