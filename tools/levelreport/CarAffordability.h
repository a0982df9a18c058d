#pragma once
// Where in a playthrough each car first comes within reach: the first level
// after whose run the wallet holds the car's price (the autopilot buys fuel,
// never cars, so this is what a player could afford by saving up).
#include <string>
#include <vector>

#include "TrialResult.h"

namespace mr {

class CarAffordability {
public:
    // The car prices in tokens, by car index, from the content's price texts ("1 200" is 1200).
    static std::vector<int> PricesFromTexts(const std::vector<std::string>& texts);
    // For each car, the level number (1-based) after whose run the playthrough's wallet first held
    // its price; 0 when the first-run wallet already does, -1 when it never did.
    static std::vector<int> FirstAffordable(const TrialResult& playthrough, const std::vector<int>& prices,
                                            int firstRunTokens);
    // The same for a player who buys the cars one after the other in price order (car 0 is owned):
    // car k comes within reach once the wallet holds the prices of cars 1 to k together.
    static std::vector<int> FirstAffordableInOrder(const TrialResult& playthrough, const std::vector<int>& prices,
                                                   int firstRunTokens);
};

}  // namespace mr
