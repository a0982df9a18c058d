#pragma once
// A Schroeder reverb (six damped combs, three all-pass diffusers) that keeps its
// state between calls, so that a long signal can be reverberated a stretch at a
// time with the same result as in one pass.
#include <cstddef>
#include <vector>

#include "art/Signal.h"

namespace mr {

class Reverberator {
public:
    explicit Reverberator(float feedback);

    // Warms the reverb up on the signal's last seconds, as if the signal had played before (a loop), so that
    // the tail of its end rings into its start.
    void Prime(const Signal& signal);
    // Mixes the reverb into samples [from, to) at `wet`; stretches must come in order, from 0 to the end.
    void Mix(Signal& signal, size_t from, size_t to, float wet);

private:
    // A feedback comb filter with damping.
    struct Comb {
        std::vector<float> buf;
        size_t pos = 0;
        float feedback, damp, store = 0;
        float Step(float x);
    };
    // An all-pass diffuser.
    struct AllPass {
        std::vector<float> buf;
        size_t pos = 0;
        float Step(float x);
    };
    // One sample through the reverb.
    float Step(float dry);

    std::vector<Comb> combs;
    std::vector<AllPass> passes;
};

}  // namespace mr
