/*
 * Computes the short sounds and the engine loop from sine bursts, wavetable tones and random
 * noise. A function picks a fixed length, mixes its parts into one Signal, filters the mix where
 * the sound needs it and returns it. No state passes between the functions, and the noise comes
 * from local generators with constant seeds. Times are given in seconds and become sample
 * positions through Signal::kRate; the bursts are timed to end within the length of their signal.
 */
#include "art/EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/ArtRandom.h"
#include "art/Wavetable.h"

namespace mr {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Adds a decaying sine burst starting at sample `at`: frequency gliding from f0 to f1.
void Ping(Signal& s, size_t at, double seconds, double f0, double f1, float level, double decay) {
    size_t n = size_t(seconds * Signal::kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        // The gap to f1 shrinks by a factor e every 20 ms: from 1300 to 720 Hz, the pitch is near
        // 933 Hz after 20 ms. Summing f into phase, counted in cycles, keeps the wave continuous
        // while f moves.
        double t = double(i) / Signal::kRate, f = f1 + (f0 - f1) * std::exp(-t / 0.02);
        phase += f / Signal::kRate;
        // The 2 ms ramp from zero avoids a click at the start.
        float attack = float(std::min(1.0, t / 0.002));
        s.Add(at + i, level * attack * float(std::exp(-t / decay) * std::sin(kTau * phase)));
    }
}

}  // namespace

Signal EffectSynth::Engine() {
    const double f0 = 84;
    Signal s(Signal::kRate);
    std::vector<float> partials;
    // Higher partials fade, and faster above 420 Hz: the fifth, 5 * 84 = 420, is halved by the
    // last factor.
    for (int k = 1; k <= 12; ++k) partials.push_back(float(1.0 / std::pow(k, 1.1) / (1 + std::pow(k * f0 / 420, 2))));
    Wavetable hum(partials);
    // The loop is seamless because 84, 85 and 6 Hz all complete whole cycles in its one second. A
    // fractional frequency would jump at the seam. The 85 Hz copy beats against the 84 Hz one once
    // per loop.
    uint32_t step = Wavetable::Step(f0, Signal::kRate), beat = Wavetable::Step(f0 + 1, Signal::kRate);
    uint32_t throb = Wavetable::Step(6, Signal::kRate), phase = 0, phase2 = 0, phase3 = 0;
    ArtRandom rng(84);
    Signal rumble(s.Size());
    for (size_t i = 0; i < s.Size(); ++i) rumble[i] = rng.Signed();
    rumble.LowPass(260, true);
    rumble.LowPass(260, true);
    for (size_t i = 0; i < s.Size(); ++i) {
        // Runs from 0 to 1 once per hum cycle; squared below, it makes the rumble pulse with the
        // hum.
        float fire = 0.5f + 0.5f * Wavetable::Sine().At(phase);
        float v = hum.At(phase) + 0.35f * hum.At(phase2) + 2.5f * rumble[i] * fire * fire;
        s[i] = v * (1 + 0.12f * Wavetable::Sine().At(phase3));
        phase += step, phase2 += beat, phase3 += throb;
    }
    s.LowPass(900, true);
    s.HighPass(40, true);
    return s;
}

Signal EffectSynth::ClockWarning() {
    Signal s = Signal::Seconds(1.5);
    Wavetable beep({1.f, 0.f, 0.3f, 0.f, 0.12f});
    uint32_t step = Wavetable::Step(1568, Signal::kRate);
    for (int b = 0; b < 3; ++b) {
        size_t at = size_t(b * 0.5 * Signal::kRate), len = size_t(0.16 * Signal::kRate);
        uint32_t phase = 0;
        for (size_t i = 0; i < len; ++i, phase += step) {
            double t = double(i) / Signal::kRate;
            // Rises over 4 ms and falls over the last 30 ms: at 0.145 s it is at half.
            float env = float(std::min(1.0, t / 0.004) * std::min(1.0, (0.16 - t) / 0.03));
            s.Add(at + i, 0.8f * env * beep.At(phase));
        }
        Ping(s, at + size_t(0.25 * Signal::kRate), 0.04, 3200, 2600, 0.5f, 0.006);
    }
    return s;
}

Signal EffectSynth::Tap() {
    Signal s = Signal::Seconds(0.07);
    Ping(s, 0, 0.07, 1300, 720, 1, 0.012);
    ArtRandom rng(7);
    for (size_t i = 0; i < 90; ++i) s[i] += 0.25f * rng.Signed() * float(1 - i / 90.0);
    s.LowPass(4000, false);
    return s;
}

Signal EffectSynth::GateOpen() {
    Signal s = Signal::Seconds(0.6);
    Ping(s, 0, 0.25, 220, 180, 1, 0.06);
    Ping(s, 0, 0.2, 470, 410, 0.5f, 0.04);
    ArtRandom rng(11);
    // The scrape of noise rises over 60 samples, then fades in a line to zero at sample 600.
    for (size_t i = 0; i < 600; ++i) s[i] += 0.35f * rng.Signed() * float(std::min(1.0, i / 60.0) * (1 - i / 600.0));
    Ping(s, size_t(0.18 * Signal::kRate), 0.3, 880, 990, 0.6f, 0.09);
    Ping(s, size_t(0.3 * Signal::kRate), 0.3, 1175, 1320, 0.6f, 0.1);
    s.LowPass(5000, false);
    return s;
}

Signal EffectSynth::OneWay() {
    // Three quick thumps, as over a painted rumble strip, then a light rising ping.
    Signal s = Signal::Seconds(0.32);
    // Thumps start 45 ms apart but last 60 ms; with a 14 ms decay, one is down to about 4% when
    // the next begins.
    for (int k = 0; k < 3; ++k) Ping(s, size_t(0.045 * k * Signal::kRate), 0.06, 360, 300, 0.9f, 0.014);
    Ping(s, size_t(0.14 * Signal::kRate), 0.18, 990, 1320, 0.55f, 0.045);
    s.LowPass(5000, false);
    return s;
}

Signal EffectSynth::Smoke() {
    Signal s = Signal::Seconds(0.7);
    Ping(s, 0, 0.08, 180, 120, 0.8f, 0.02);
    // The hiss: noise darkened twice, swelling over 0.06 s, then fading out.
    ArtRandom rng(51);
    // The hiss has its own buffer so that its band filters leave the pop untouched.
    Signal hiss(s.Size());
    for (size_t i = 0; i < hiss.Size(); ++i) hiss[i] = rng.Signed();
    hiss.LowPass(3200, false);
    hiss.HighPass(500, false);
    for (size_t i = 0; i < s.Size(); ++i) {
        const double t = double(i) / Signal::kRate;
        // The swell peaks at 0.06 s, at about 0.76, as the decay already runs during the rise.
        s.Add(i, 0.9f * hiss[i] * float(std::min(1.0, t / 0.06) * std::exp(-t / 0.22)));
    }
    s.LowPass(6000, false);
    return s;
}

Signal EffectSynth::Bridge() {
    // Front wheels, then rear wheels, over the deck's first seam: low knocks with a woody overtone.
    Signal s = Signal::Seconds(0.4);
    for (double at : {0.0, 0.11}) {
        Ping(s, size_t(at * Signal::kRate), 0.12, 210, 150, 0.9f, 0.03);
        Ping(s, size_t(at * Signal::kRate), 0.06, 620, 540, 0.35f, 0.012);
    }
    // The planks hum under the car for a moment.
    ArtRandom rng(29);
    const size_t from = size_t(0.05 * Signal::kRate), to = s.Size();
    for (size_t i = from; i < to; ++i) {
        // Runs from 0 to 1 over the rumble, which is at full swell after an eighth and reaches
        // zero at the end of the signal.
        const float t = float(i - from) / float(to - from);
        s[i] += 0.18f * rng.Signed() * std::min(1.f, t * 8) * (1 - t);
    }
    s.LowPass(1800, false);
    return s;
}

}  // namespace mr
