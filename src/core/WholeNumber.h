#pragma once
// Whole-number display: the nearest whole number, a half going to the even
// neighbour (65.5 -> 66, 64.5 -> 64), written without decimals.
#include <algorithm>
#include <cmath>
#include <string>

namespace mr {

class WholeNumber {
public:
    // The text of `value` brought to a whole number; "-0" is written "0", a value that is not a number "0",
    // one beyond ±1e18 as that bound (the conversion to a whole number stays defined).
    static std::string Text(double value) {
        if (!std::isfinite(value)) return "0";
        constexpr double kBound = 1e18;
        double whole = std::nearbyint(std::clamp(value, -kBound, kBound));
        if (whole == 0) whole = 0;
        return std::to_string(static_cast<long long>(whole));
    }
};

}  // namespace mr
