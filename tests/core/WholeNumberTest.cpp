// Whole-number display: halves to the even neighbour, no minus on zero, and
// values far beyond any clock or tank shown at a bound instead of overflowing.
#include <gtest/gtest.h>

#include <cmath>

#include "core/WholeNumber.h"

namespace mr {
namespace {

TEST(WholeNumber, ShowsTheNearestWholeNumberAndStaysDefinedForHugeValues) {
    struct Case {
        double value;
        const char* shown;
    };
    for (const Case& c : {Case{65.5, "66"}, Case{64.5, "64"}, Case{-0.4, "0"}, Case{NAN, "0"},
                          Case{1e30, "1000000000000000000"}, Case{-1e30, "-1000000000000000000"}})
        EXPECT_EQ(WholeNumber::Text(c.value), c.shown) << c.value;
}

}  // namespace
}  // namespace mr
