/*
 * Drops the spaces and accepts the rest only when from_chars reads it to the end, so "12 500"
 * gives 12500 and "12a" gives notForSale.
 */
#include "save/CarPrice.h"

#include <algorithm>
#include <charconv>

namespace mr {

int CarPrice::FromText(const std::string& text) {
    std::string digits = text;
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    const char* end = digits.data() + digits.size();
    int tokens = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), end, tokens);
    if (digits.empty() || ec != std::errc() || ptr != end || tokens < 0) return notForSale;
    return tokens;
}

}  // namespace mr
