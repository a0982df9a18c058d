/*
 * Synthesises short game sounds from sines, stored waveforms and noise. Each public method makes a
 * signal of fixed length, adds its notes or noise bursts at times given in seconds, filters the
 * sum where a softer tone is wanted, and fades both ends as its last step. The helpers mix into
 * the signal they are given rather than replace it, so layers may overlap. Noise comes from
 * generators with fixed seeds, which keeps a sound the same from run to run.
 */
#include "art/CueSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/ArtRandom.h"
#include "art/NoteVoice.h"
#include "art/Wavetable.h"

namespace mr {

namespace {
constexpr double kTau = 2 * std::numbers::pi;

// A soft, rounded brass timbre (no harsh top).
const Wavetable& BrassTable() {
    // Built on the first call and kept, since Brass asks for it once per sample.
    static const Wavetable table({1.f, 0.55f, 0.38f, 0.24f, 0.14f, 0.08f, 0.04f});
    return table;
}

// Sample index of a time in seconds.
size_t At(double seconds) { return size_t(seconds * Signal::kRate); }
}  // namespace

// The pitch reaches f1 after 60% of the duration and stays there: a 0.1 s blip glides for 0.06 s.
// Summing f / kRate into the phase, rather than computing f * t, keeps the wave continuous while
// the pitch moves.
void CueSynth::Blip(Signal& s, double at, double seconds, double f0, double f1, float level, double decay) {
    double phase = 0;
    for (size_t i = 0, n = At(seconds); i < n; ++i) {
        double t = double(i) / Signal::kRate, f = f0 + (f1 - f0) * std::min(1.0, t / (seconds * 0.6));
        phase += f / Signal::kRate;
        double env = std::min(1.0, t / 0.003) * std::exp(-t / decay);
        s.Add(At(at) + i, level * float(env * (std::sin(kTau * phase) + 0.3 * std::sin(2 * kTau * phase))));
    }
}

// The partials at 2.76 and 5.4 times the pitch are not whole multiples, which gives the metallic
// ring, and the higher ones die sooner. Rendering stops after four decay times, when the slowest
// partial is down to e^-4, about 2%.
void CueSynth::Bell(Signal& s, double at, double hz, float level, double decay) {
    const double ratios[] = {1, 2.0, 2.76, 5.4};
    const double gains[] = {1, 0.35, 0.3, 0.12}, decays[] = {1, 0.7, 0.45, 0.25};
    for (int k = 0; k < 4; ++k) {
        uint32_t step = Wavetable::Step(hz * ratios[k], Signal::kRate), phase = 0;
        for (size_t i = 0, n = At(decay * 4); i < n; ++i, phase += step) {
            double t = double(i) / Signal::kRate;
            double env = std::min(1.0, t / 0.002) * std::exp(-t / (decay * decays[k]));
            s.Add(At(at) + i, level * float(gains[k] * env) * Wavetable::Sine().At(phase));
        }
    }
}

void CueSynth::Brass(Signal& s, double at, double length, double hz, float level, double vibrato) {
    double phase = 0;
    for (size_t i = 0, n = At(length); i < n; ++i) {
        double t = double(i) / Signal::kRate;
        // The vibrato runs at 5.5 Hz and eases in over the first 150 ms, so the attack stays in
        // tune.
        double wobble = 1 + vibrato * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.15);
        phase += hz * wobble / Signal::kRate;
        // The low 32 bits are the position within the cycle: 1.25 cycles become 0x140000000,
        // masked to 0x40000000, a quarter turn.
        uint32_t p = uint32_t(int64_t(phase * 4294967296.0) & 0xffffffff);
        // The smaller ramp wins, 12 ms up or 60 ms down, so a note shorter than 72 ms never opens
        // fully.
        double env = std::clamp(std::min(t / 0.012, (length - t) / 0.06), 0.0, 1.0) * (0.8 + 0.2 * std::exp(-t / 0.08));
        s.Add(At(at) + i, level * float(env) * BrassTable().At(p));
    }
}

// Scaling runs from the outside in, so the outermost samples become zero. Call it after all mixing
// and filtering, which could bring sound back to the edges.
void CueSynth::FadeEdges(Signal& s, double seconds) {
    size_t n = std::min(s.Size(), At(seconds)), in = std::min(s.Size(), At(0.003));
    for (size_t i = 0; i < n; ++i) s[s.Size() - 1 - i] *= float(i) / float(n);
    for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
}

Signal CueSynth::Pickup() {
    Signal s = Signal::Seconds(0.22);
    Blip(s, 0, 0.08, 1175, 1245, 0.8f, 0.04);
    Blip(s, 0.06, 0.16, 1760, 1865, 1, 0.05);
    FadeEdges(s, 0.02);
    return s;
}

Signal CueSynth::PickupClock() {
    Signal s = Signal::Seconds(0.6);
    ArtRandom rng(11);
    for (double tick : {0.0, 0.09}) {
        Signal click = Signal::Seconds(0.015);
        for (size_t i = 0; i < click.Size(); ++i) click[i] = rng.Signed() * float(std::exp(-double(i) / 90));
        click.HighPass(2500, false);
        for (size_t i = 0; i < click.Size(); ++i) s.Add(At(tick) + i, 0.6f * click[i]);
        // The first tick glides down from 2400 Hz while the second holds 2000 Hz, so the pair
        // sounds high then low.
        Blip(s, tick, 0.03, tick == 0 ? 2400 : 2000, 2000, 0.25f, 0.008);
    }
    Bell(s, 0.18, 2093, 1, 0.14);
    FadeEdges(s, 0.05);
    return s;
}

Signal CueSynth::PickupFuel() {
    Signal s = Signal::Seconds(0.34);
    Blip(s, 0, 0.1, 260, 520, 1, 0.05);
    Blip(s, 0.11, 0.1, 330, 660, 1, 0.05);
    Blip(s, 0.22, 0.12, 990, 1050, 0.45f, 0.04);
    s.LowPass(3000, false);
    FadeEdges(s, 0.02);
    return s;
}

Signal CueSynth::Flag() {
    Signal s = Signal::Seconds(0.75);
    Bell(s, 0, NoteVoice::Hz(88), 0.8f, 0.18);
    Bell(s, 0.11, NoteVoice::Hz(93), 1, 0.24);
    FadeEdges(s, 0.08);
    return s;
}

Signal CueSynth::ParkingOpen() {
    Signal s = Signal::Seconds(1.0);
    const int pitches[] = {72, 76, 79};
    // Notes start 0.1 s apart but last 0.11 s, so each release overlaps the next attack by 10 ms.
    for (int k = 0; k < 3; ++k) Brass(s, 0.1 * k, 0.11, NoteVoice::Hz(pitches[k]), 0.7f, 0);
    Brass(s, 0.3, 0.6, NoteVoice::Hz(84), 0.8f, 0.006);
    Brass(s, 0.3, 0.6, NoteVoice::Hz(79), 0.45f, 0.006);
    s.LowPass(3500, false);
    FadeEdges(s, 0.06);
    return s;
}

Signal CueSynth::Crash() {
    Signal s = Signal::Seconds(0.7);
    double phase = 0;
    for (size_t i = 0, n = At(0.35); i < n; ++i) {
        // The thud drops from 108 Hz at the start to about 64 Hz after 50 ms, settling towards 38
        // Hz.
        double t = double(i) / Signal::kRate, f = 38 + 70 * std::exp(-t / 0.05);
        phase += f / Signal::kRate;
        s.Add(i, float(std::min(1.0, t / 0.002) * std::exp(-t / 0.12) * std::sin(kTau * phase)));
    }
    // Knock and skid draw from one generator in turn, so a new knock length also changes the
    // skid's noise.
    ArtRandom rng(23);
    Signal knock = Signal::Seconds(0.12), skid = Signal::Seconds(0.45);
    for (size_t i = 0; i < knock.Size(); ++i) knock[i] = rng.Signed() * float(std::exp(-double(i) / (0.025 * Signal::kRate)));
    knock.LowPass(400, false);
    knock.LowPass(400, false);
    for (size_t i = 0; i < skid.Size(); ++i) {
        double t = double(i) / Signal::kRate;
        double env = std::min(1.0, t / 0.04) * std::exp(-t / 0.14);
        skid[i] = float(env) * (rng.Signed() + 0.6f * float(std::sin(kTau * (950 + 60 * std::sin(kTau * 9 * t)) * t)));
    }
    skid.HighPass(900, false);
    skid.LowPass(3200, false);
    for (size_t i = 0; i < knock.Size(); ++i) s.Add(i, 3.f * knock[i]);
    for (size_t i = 0; i < skid.Size(); ++i) s.Add(At(0.1) + i, 0.35f * skid[i]);
    FadeEdges(s, 0.08);
    return s;
}

Signal CueSynth::Win() {
    Signal s = Signal::Seconds(1.4);
    const int pitches[] = {79, 84, 88, 91};
    static const Wavetable lead({1.f, 0.f, 0.22f, 0.f, 0.08f});
    for (int k = 0; k < 4; ++k) {
        double at = 0.13 * k, length = k == 3 ? 0.6 : 0.11;
        NoteVoice::Play(s, lead, At(at), At(length), NoteVoice::Hz(pitches[k]), 0.45f, 0.004, 0.3, 0.4f, 0.15);
        Bell(s, at, NoteVoice::Hz(pitches[k]), 0.35f, k == 3 ? 0.25 : 0.1);
    }
    FadeEdges(s, 0.1);
    return s;
}

Signal CueSynth::Loss() {
    Signal s = Signal::Seconds(1.7);
    const int pitches[] = {67, 66, 65, 64};
    for (int k = 0; k < 4; ++k) {
        // The last note ends at 0.9 + 0.75 = 1.65 s, just inside the 1.7 s signal.
        double at = 0.3 * k, length = k == 3 ? 0.75 : 0.26;
        Brass(s, at, length, NoteVoice::Hz(pitches[k]), 0.8f, k == 3 ? 0.012 : 0.003);
    }
    s.LowPass(1800, false);
    FadeEdges(s, 0.1);
    return s;
}

Signal CueSynth::Refused() {
    Signal s = Signal::Seconds(0.22);
    static const Wavetable buzz({1.f, 0.5f, 0.35f, 0.25f, 0.18f, 0.12f, 0.08f});
    for (double at : {0.0, 0.11}) {
        // The phase wraps by unsigned overflow, one wrap being one cycle.
        uint32_t step = Wavetable::Step(150, Signal::kRate), phase = 0;
        for (size_t i = 0, n = At(0.08); i < n; ++i, phase += step) {
            double t = double(i) / Signal::kRate;
            float env = float(std::clamp(std::min(t / 0.005, (0.08 - t) / 0.02), 0.0, 1.0));
            s.Add(At(at) + i, env * buzz.At(phase));
        }
    }
    s.LowPass(900, false);
    FadeEdges(s, 0.01);
    return s;
}

}  // namespace mr
