// The repair of loaded values: an index that names an entry stands (the first
// entry too), one outside the list takes the fallback and is noted with its file.
#include <gtest/gtest.h>

#include "save/SaveRepair.h"

namespace mr {
namespace {

TEST(SaveRepair, AnIndexStandsWhenItNamesAnEntryAndTakesTheFallbackOtherwise) {
    struct Case { int value; size_t count; int expected; bool noted; };
    const Case cases[] = {
        {0, 3, 0, false},    // the first entry
        {2, 3, 2, false},    // the last entry
        {3, 3, 1, true},     // one past the end
        {-1, 3, 1, true},
        {0, 0, 1, true},     // an empty list names nothing
    };
    for (const Case& c : cases) {
        SaveRepair repair("Data.json");
        int value = c.value;
        repair.IndexOr("currentCar", value, c.count, 1);
        EXPECT_EQ(value, c.expected) << c.value << " of " << c.count;
        ASSERT_EQ(repair.Changed(), c.noted) << c.value << " of " << c.count;
        if (c.noted) {
            ASSERT_EQ(repair.Changes().size(), 1u);
            EXPECT_NE(repair.Changes()[0].find("Data.json"), std::string::npos) << repair.Changes()[0];
            EXPECT_NE(repair.Changes()[0].find("currentCar"), std::string::npos) << repair.Changes()[0];
            EXPECT_NE(repair.Changes()[0].find(std::to_string(c.value)), std::string::npos) << repair.Changes()[0];
        }
    }
}

}  // namespace
}  // namespace mr
