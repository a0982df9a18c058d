#pragma once
// Whole-number display: the nearest whole number, a half going to the even
// neighbour (65.5 -> 66, 64.5 -> 64), written without decimals.
#include <cmath>
#include <string>

namespace mr {

class WholeNumber {
public:
    // The text of `value` brought to a whole number; "-0" is written "0", a value that is not a number "0".
    static std::string Text(double value) {
        if (!std::isfinite(value)) return "0";
        double whole = std::nearbyint(value);
        if (whole == 0) whole = 0;
        return std::to_string(static_cast<long long>(whole));
    }
};

}  // namespace mr
