#include "Arguments.h"

#include <algorithm>
#include <stdexcept>

namespace mr {

Arguments::Arguments(int argc, char** argv, int first, const std::vector<std::string>& flags) {
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
            if (std::find(flags.begin(), flags.end(), a) == flags.end())
                throw std::invalid_argument("unknown option '" + a + "'");
            if (i + 1 >= argc) throw std::invalid_argument("option '" + a + "' needs a value");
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

long long Arguments::Integer(const std::string& flag, long long fallback) const {
    if (!Has(flag)) return fallback;
    const std::string& v = values_.at(flag);
    size_t used = 0;
    long long n = 0;
    try {
        n = std::stoll(v, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != v.size() || v.empty()) throw std::invalid_argument("option '" + flag + "' needs a whole number, not '" + v + "'");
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
    if (used != v.size() || v.empty()) throw std::invalid_argument("option '" + flag + "' needs a number, not '" + v + "'");
    return n;
}

bool Arguments::Size(const std::string& flag, int& w, int& h) const {
    if (!Has(flag)) return false;
    const std::string& v = values_.at(flag);
    auto x = v.find('x');
    try {
        if (x == std::string::npos) throw std::invalid_argument(v);
        size_t a = 0, b = 0;
        w = std::stoi(v.substr(0, x), &a);
        h = std::stoi(v.substr(x + 1), &b);
        if (a != x || b != v.size() - x - 1) throw std::invalid_argument(v);
    } catch (const std::exception&) {
        throw std::invalid_argument("option '" + flag + "' needs WxH, not '" + v + "'");
    }
    return true;
}

}  // namespace mr
