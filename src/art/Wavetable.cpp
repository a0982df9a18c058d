/*
 * Sums sine harmonics into a table once, so that oscillators later only look up and interpolate.
 */
#include "art/Wavetable.h"

#include <cmath>
#include <numbers>

namespace mr {

// The extra entry lets At read i + 1 at the last index, 2047.
Wavetable::Wavetable(const std::vector<float>& harmonics) : values_((1u << kBits) + 1, 0.f) {
    const double tau = 2 * std::numbers::pi;
    for (size_t i = 0; i < values_.size(); ++i) {
        double x = double(i) / double(1u << kBits);
        double v = 0;
        for (size_t k = 0; k < harmonics.size(); ++k) v += harmonics[k] * std::sin(tau * double(k + 1) * x);
        values_[i] = float(v);
    }
}

const Wavetable& Wavetable::Sine() {
    static const Wavetable sine({1.f});
    return sine;
}

}  // namespace mr
