// A car's price text read into tokens once: spaces between the digit groups, nothing else.
#include <gtest/gtest.h>

#include "save/CarPrice.h"

namespace mr {
namespace {

TEST(CarPrice, TheTextIsReadIntoTokensOrPutsTheCarOutOfSale) {
    const struct Case { const char* text; int tokens; } cases[] = {
        {"0", 0},        {"1 200", 1200},  {"12 500", 12500}, {"30000", 30000},
        {"15x", CarPrice::notForSale},     {"1 500 tokens", CarPrice::notForSale},
        {"", CarPrice::notForSale},        {"   ", CarPrice::notForSale},
        {"-5", CarPrice::notForSale},      {"99999999999", CarPrice::notForSale},
    };
    for (const Case& c : cases) EXPECT_EQ(CarPrice::FromText(c.text), c.tokens) << '"' << c.text << '"';
}

}  // namespace
}  // namespace mr
