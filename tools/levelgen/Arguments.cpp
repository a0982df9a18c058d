/*
 * Turns a command line into checked option values in two stages. The constructor sorts arguments
 * into option-value pairs and plain words without examining the values. The typed readers convert
 * the stored text only when asked, so a malformed number is reported by the call that reads it.
 */
#include "Arguments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mr {

Arguments::Arguments(int argc, char** argv, int first, const std::vector<std::string>& flags) {
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        // A dash followed by a digit stays a plain word, so `-5` can be passed as a number; so
        // does a lone `-`.
        if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
            if (std::find(flags.begin(), flags.end(), a) == flags.end())
                throw std::invalid_argument("unknown option '" + a + "'");
            if (i + 1 >= argc) throw std::invalid_argument("option '" + a + "' needs a value");
            // The value may itself begin with a dash, and a repeated option keeps its last value.
            values_[a] = argv[++i];
        } else {
            words_.push_back(a);
        }
    }
}

std::string Arguments::Text(const std::string& flag, const std::string& fallback) const {
    auto it = values_.find(flag);
    return it == values_.end() ? fallback : it->second;
}

namespace {

// `v` as a whole number from `min` to `max` filling all of it; false otherwise.
bool WholeNumber(const std::string& v, long long min, long long max, long long& out) {
    // std::stoll would skip a leading space and accept a plus sign, so both are refused first.
    if (v.empty() || v[0] == ' ' || v[0] == '+') return false;
    size_t used = 0;
    try {
        out = std::stoll(v, &used);
    } catch (const std::exception&) {
        return false;
    }
    // `12abc` converts to 12 but uses only 2 of its 5 characters, so it fails here.
    return used == v.size() && out >= min && out <= max;
}

}  // namespace

long long Arguments::Integer(const std::string& flag, long long fallback, long long min, long long max) const {
    if (!Has(flag)) return fallback;
    const std::string& v = values_.at(flag);
    long long n = 0;
    if (!WholeNumber(v, min, max, n))
        throw std::invalid_argument("option '" + flag + "' needs a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not '" + v + "'");
    return n;
}

double Arguments::Number(const std::string& flag, double fallback) const {
    if (!Has(flag)) return fallback;
    const std::string& v = values_.at(flag);
    size_t used = 0;
    double n = 0;
    try {
        n = std::stod(v, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Empty text has size 0, equal to `used`, so it needs its own test; std::stod also reads `inf`
    // and `nan`, which the last test refuses.
    if (used != v.size() || v.empty() || !std::isfinite(n))
        throw std::invalid_argument("option '" + flag + "' needs a finite number, not '" + v + "'");
    return n;
}

bool Arguments::Size(const std::string& flag, int& w, int& h, int min, int max) const {
    if (!Has(flag)) return false;
    const std::string& v = values_.at(flag);
    auto x = v.find('x');
    long long a = 0, b = 0;
    // `9x5` gives 9 and 5, while `9x5x2` leaves `5x2` as the second half, which fails. The outputs
    // stay untouched unless both halves pass.
    if (x == std::string::npos || !WholeNumber(v.substr(0, x), min, max, a) || !WholeNumber(v.substr(x + 1), min, max, b))
        throw std::invalid_argument("option '" + flag + "' needs WxH from " + std::to_string(min) + " to " +
                                    std::to_string(max) + " each, not '" + v + "'");
    w = int(a);
    h = int(b);
    return true;
}

}  // namespace mr
