/*
 * Runs samples through parallel combs, then through all-pass filters in series. Delay buffers
 * carry the state across calls, so Prime, when used, must run before Mix overwrites the signal.
 */
#include "art/Reverberator.h"

namespace mr {

float Reverberator::Comb::Step(float x) {
    float y = buf[pos];
    // The smoothed echo, not the raw one, is fed back, so high frequencies die away sooner.
    store = y * (1 - damp) + store * damp;
    buf[pos] = x + store * feedback;
    if (++pos == buf.size()) pos = 0;
    return y;
}

float Reverberator::AllPass::Step(float x) {
    float b = buf[pos];
    buf[pos] = x + b * 0.5f;
    if (++pos == buf.size()) pos = 0;
    return b - x;
}

Reverberator::Reverberator(float feedback) {
    for (size_t len : {1557u, 1617u, 1491u, 1422u, 1277u, 1356u})
        combs.push_back(Comb{std::vector<float>(len, 0.f), 0, feedback, 0.3f});
    for (size_t len : {556u, 441u, 341u}) passes.push_back(AllPass{std::vector<float>(len, 0.f)});
}

float Reverberator::Step(float dry) {
    float y = 0;
    for (Comb& c : combs) y += c.Step(dry * 0.1f);
    for (AllPass& p : passes) y = p.Step(y);
    return y;
}

void Reverberator::Prime(const Signal& signal) {
    for (size_t i = signal.PrimeStart(true, 4); i < signal.Size(); ++i) Step(signal[i]);
}

void Reverberator::Mix(Signal& signal, size_t from, size_t to, float wet) {
    for (size_t i = from; i < to && i < signal.Size(); ++i) {
        float& x = signal[i];
        // Both reads of x see the dry sample; at wet 0.4 the result is 0.8 dry plus 0.4 reverb.
        x = x * (1 - wet * 0.5f) + Step(x) * wet;
    }
}

}  // namespace mr
