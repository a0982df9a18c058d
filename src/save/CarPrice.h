#pragma once
// A car's price as the content writes it ("12 500": digits, spaces between groups) read once
// into tokens; a text that holds anything else puts the car out of sale.
#include <string>

namespace mr {

class CarPrice {
public:
    static constexpr int notForSale = -1;   // the price of a car that cannot be bought

    // The tokens `text` names with its spaces taken out, or notForSale when it is no whole number.
    static int FromText(const std::string& text);
};

}  // namespace mr
