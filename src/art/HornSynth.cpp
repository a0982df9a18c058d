/*
 * Synthesises the car horns as sample buffers. Horn creates a signal of fixed length, lets Blow,
 * Ding or Klaxon write into it, and returns it, low-passed except for the bell. Blow and Ding add
 * to what is already there, so notes and chord voices mix, whereas Klaxon overwrites the whole
 * buffer. Times are in seconds and become sample positions through Signal::kRate.
 */
#include "art/HornSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Wavetable.h"

namespace mr {

namespace {

// A reedy horn timbre: many harmonics falling off gently.
const Wavetable& Reed() {
    // Built on the first call and then shared by every note.
    static const Wavetable table({1.f, 0.7f, 0.55f, 0.42f, 0.3f, 0.22f, 0.16f, 0.11f, 0.08f, 0.05f});
    return table;
}

// Attack and release ramp of a held note at time t of a note lasting `length`.
float Hold(double t, double length, double attack, double release) {
    // The smaller ramp wins, and clamping gives silence outside the note. With length 0.24, attack
    // 0.015 and release 0.05, the result is 0.5 at t = 0.0075 and again at t = 0.215. Both ramp
    // times must be above zero.
    return float(std::clamp(std::min(t / attack, (length - t) / release), 0.0, 1.0));
}

}  // namespace

void HornSynth::Blow(Signal& s, double at, double length, const std::vector<double>& freqs, float level, double glide) {
    size_t start = size_t(at * Signal::kRate), n = size_t(length * Signal::kRate);
    for (double f : freqs) {
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / Signal::kRate;
            // The glide starts at f * glide and closes in on f with a 40 ms time constant: 155 Hz
            // with glide 0.93 starts near 144 Hz. The sine adds a vibrato of 0.4 percent either
            // way.
            double hz = f * (1 - (1 - glide) * std::exp(-t / 0.04)) * (1 + 0.004 * std::sin(31 * t));
            phase += hz / Signal::kRate;
            // Phase counts cycles, and its fraction becomes a 32-bit table position: 2.25 cycles
            // gives 0x40000000. Going through int64_t matters because a double too large for
            // uint32_t has no defined conversion.
            uint32_t p = uint32_t(int64_t(phase * 4294967296.0) & 0xffffffff);
            s.Add(start + i, level * Hold(t, length, 0.015, 0.05) * Reed().At(p));
        }
    }
}

void HornSynth::Ding(Signal& s, double at, double freq, float level) {
    const double ratios[] = {1, 1.51, 2.76, 4.1}, decays[] = {0.5, 0.35, 0.18, 0.09};
    const float gains[] = {1, 0.6f, 0.4f, 0.2f};
    size_t start = size_t(at * Signal::kRate), n = size_t(0.6 * Signal::kRate);
    for (int k = 0; k < 4; ++k) {
        // The pitch is constant here, so a fixed step is enough, and unsigned wrap-around starts
        // each new cycle. The upper partials are not whole multiples of freq and die away sooner,
        // which gives the metallic sound.
        uint32_t step = Wavetable::Step(freq * ratios[k], Signal::kRate), phase = 0;
        for (size_t i = 0; i < n; ++i, phase += step) {
            double t = double(i) / Signal::kRate;
            float env = float(std::min(1.0, t / 0.001) * std::exp(-t / decays[k]));
            float wobble = 1 + 0.25f * float(std::sin(2 * std::numbers::pi * 14 * t));
            s.Add(start + i, level * gains[k] * env * wobble * Wavetable::Sine().At(phase));
        }
    }
}

void HornSynth::Klaxon(Signal& s) {
    double phase = 0;
    for (size_t i = 0; i < s.Size(); ++i) {
        double t = double(i) / Signal::kRate;
        // Pitch climbs from 230 to 400 Hz, wavers by 8 Hz, then falls to 290 Hz at 0.8 s; at t =
        // 0.09 it is 315 Hz. Summing the phase keeps the wave continuous where the pieces meet.
        double hz = t < 0.18 ? 230 + (400 - 230) * t / 0.18 : t < 0.55 ? 400 + 8 * std::sin(40 * t) : 400 - (400 - 290) * (t - 0.55) / 0.25;
        phase += hz / Signal::kRate;
        uint32_t p = uint32_t(int64_t(phase * 4294967296.0) & 0xffffffff);
        float rough = std::tanh(2.2f * Reed().At(p)) + 0.15f * float(std::sin(2 * std::numbers::pi * 70 * t));
        // The 0.8 must match the buffer length chosen in Horn, or the release ramp would not end
        // with the sound.
        s[i] = Hold(t, 0.8, 0.02, 0.06) * rough;
    }
}

Signal HornSynth::Horn(int h) {
    switch (((h % kCount) + kCount) % kCount) {
        case 0: {
            Signal s = Signal::Seconds(0.7);
            Blow(s, 0, 0.7, {415}, 1);
            s.LowPass(3000, false);
            return s;
        }
        case 1: {
            Signal s = Signal::Seconds(0.6);
            Blow(s, 0, 0.24, {370, 466}, 1);
            Blow(s, 0.33, 0.26, {370, 466}, 1);
            s.LowPass(3200, false);
            return s;
        }
        case 2: {
            Signal s = Signal::Seconds(1.2);
            Blow(s, 0, 1.2, {155, 196, 233}, 1, 0.93);
            s.LowPass(1800, false);
            return s;
        }
        case 3: {
            Signal s = Signal::Seconds(0.9);
            Ding(s, 0, 2400, 1);
            Ding(s, 0.2, 2400, 0.9f);
            return s;
        }
        case 4: {
            Signal s = Signal::Seconds(1.0);
            const double notes[] = {392, 523, 659, 784, 659, 784};
            // Each note ends 10 or 20 ms before the next begins, and the last ends at 0.98 s,
            // inside the one-second buffer.
            const double starts[] = {0, 0.13, 0.26, 0.39, 0.55, 0.68}, lengths[] = {0.12, 0.12, 0.12, 0.14, 0.12, 0.3};
            for (int i = 0; i < 6; ++i) Blow(s, starts[i], lengths[i], {notes[i]}, 1);
            s.LowPass(2800, false);
            return s;
        }
        default: {
            Signal s = Signal::Seconds(0.8);
            Klaxon(s);
            s.LowPass(2400, false);
            return s;
        }
    }
}

}  // namespace mr
