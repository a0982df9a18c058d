/*
 * Turns price texts into numbers and finds the first run of a playthrough that leaves enough
 * tokens for each. Buying in order reuses the same search on running totals.
 */
#include "CarAffordability.h"

#include <algorithm>
#include <cctype>

namespace mr {

std::vector<int> CarAffordability::PricesFromTexts(const std::vector<std::string>& texts) {
    std::vector<int> prices;
    // A text without digits still adds a price, 0, so positions stay equal to car indexes.
    for (const std::string& text : texts) {
        long long value = 0;
        for (char c : text)
            if (std::isdigit(static_cast<unsigned char>(c)) && value < 1000000000) value = value * 10 + (c - '0');
        prices.push_back(int(value));
    }
    return prices;
}

std::vector<int> CarAffordability::FirstAffordable(const TrialResult& playthrough, const std::vector<int>& prices,
                                                   int firstRunTokens) {
    std::vector<int> first(prices.size(), -1);
    for (size_t car = 0; car < prices.size(); ++car)
        if (prices[car] <= firstRunTokens) first[car] = 0;
    // Only entries still at -1 are set, so the earliest run in the list wins.
    for (const LevelOutcome& run : playthrough.runs)
        for (size_t car = 0; car < prices.size(); ++car)
            if (first[car] < 0 && run.tokensAfter >= prices[car]) first[car] = run.level + 1;
    return first;
}

std::vector<int> CarAffordability::FirstAffordableInOrder(const TrialResult& playthrough, const std::vector<int>& prices,
                                                          int firstRunTokens) {
    std::vector<int> together;
    long long sum = 0;
    for (size_t car = 0; car < prices.size(); ++car) {
        // Car 0 adds nothing: prices 0, 500, 800 become 0, 500, 1300. The cap below keeps the
        // total within an int.
        if (car > 0) sum += prices[car];
        together.push_back(int(std::min(sum, 2000000000LL)));
    }
    return FirstAffordable(playthrough, together, firstRunTokens);
}

}  // namespace mr
