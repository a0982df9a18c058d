// The scene's content file: the shipped one reads without a fault and holds
// fair values; faults are named and the value at fault keeps a usable default.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/data/Json.h"
#include "scenes/ContentFolder.h"
#include "scenes/GameContent.h"

namespace mr {
namespace {

// Digits of a price text, spaces removed, as the garage reads it.
int PriceOf(std::string text) {
    // Spaces must go first because std::stoi stops at the first character that is not part of the
    // number: "1 200" would read as 1 instead of 1200. A text that holds no number makes it throw,
    // which fails the test.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return std::stoi(text);
}

TEST(GameContent, TheShippedFileReadsWithoutFaults) {
    std::vector<std::string> faults;
    GameContent c = GameContent::Load(ContentFolder::Shipped().GameFile(), faults);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    // This count is asserted rather than expected because the next checks index into the list.
    ASSERT_EQ(c.cars.size(), 20u);
    ASSERT_EQ(c.carPrices.size(), 20u);
    EXPECT_TRUE(c.cars[0].statusCar);
    EXPECT_GE(c.continuePrices.size(), 3u);
    EXPECT_EQ(c.chapters.size(), 3u);
}

TEST(GameContent, TheShippedValuesAreFair) {
    std::vector<std::string> faults;
    GameContent c = GameContent::Load(ContentFolder::Shipped().GameFile(), faults);
    // The first car runs about three levels of 66 seconds on a full tank.
    EXPECT_GE(c.cars[0].maxCountFuel, 2.0f * 66);
    // Together the two bounds hold the first tank between 132 and 231, that is 2 to 3.5 levels of
    // 66 seconds.
    EXPECT_LE(c.cars[0].maxCountFuel, 3.5f * 66);
    int previous = 0;
    // Index 0 is skipped because the first car is already owned. With previous starting at 0, the
    // second car's price must be above zero, and each later price must be strictly higher than the
    // last. Tanks may stay equal from one car to the next but may not shrink.
    for (size_t i = 1; i < c.carPrices.size(); ++i) {
        int price = PriceOf(c.carPrices[i]);
        EXPECT_GT(price, previous) << "car " << i << " is not dearer than the one before";
        EXPECT_GE(c.cars[i].maxCountFuel, c.cars[i - 1].maxCountFuel) << "car " << i;
        EXPECT_FALSE(c.cars[i].statusCar) << "car " << i;
        previous = price;
    }
    // A level pays about 500 tokens: the second car within a few levels, the continues below a level's pay.
    EXPECT_LE(PriceOf(c.carPrices[1]), 5 * 500);
    EXPECT_LT(c.continuePrices[0], 500);
    EXPECT_LE(c.wallet.livesCount, c.wallet.maxLivesCount);
}

// Each case feeds a small document with one bad value through FromJson, then checks two things:
// some fault mentions the expected text, and the resulting content still meets the same limits
// whichever value was bad.
TEST(GameContent, FaultsAreNamedAndKeepUsableValues) {
    struct Case { const char* name; const char* json; const char* fault; };
    const Case cases[] = {
        {"not a number", R"({"wallet": {"livesCount": "five"}})", "wallet.livesCount"},
        {"too many hearts", R"({"wallet": {"maxLivesCount": 9}})", "maxLivesCount"},
        {"an empty tank size", R"({"cars": [{"maxCountFuel": 0}]})", "cars[0].maxCountFuel"},
        {"no car owned", R"({"cars": [{"statusCar": false}]})", "no car is owned"},
        {"a price not a text", R"({"carPrices": [1500]})", "carPrices[0]"},
        {"too few continues", R"({"continuePrices": [100]})", "continuePrices"},
        {"pools too small", R"({"pools": {"countItems": 5}})", "countItems"},
        {"a negative customization price", R"({"customizationPrices": {"horn": -220}})", "customizationPrices.horn"},
        {"a customization price not a number", R"({"customizationPrices": {"color": "1000"}})", "customizationPrices.color"},
        {"three stars easier than two", R"({"stars": {"twoStarsSecondsLeft": 30, "threeStarsSecondsLeft": 10}})", "stars:"},
        {"a star threshold not a number", R"({"stars": {"twoStarsSecondsLeft": "ten"}})", "stars.twoStarsSecondsLeft"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults;
        Json j;
        // The bad values sit in well-formed JSON, so parsing must succeed; only FromJson is meant
        // to object.
        ASSERT_TRUE(ParseJson(c.json, j)) << c.name;
        GameContent content = GameContent::FromJson(j, faults);
        // A substring match on any entry is enough, so the full wording and additional faults do
        // not matter here.
        bool named = std::any_of(faults.begin(), faults.end(),
                                 [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
        EXPECT_TRUE(named) << c.name;
        // These limits run for every case, not just the one that breaks them. For example,
        // countItems given as 5 must still come out as at least 11, and star thresholds of 30 and
        // 10 must come out in order.
        EXPECT_GE(content.wallet.maxLivesCount, 1) << c.name;
        EXPECT_LE(content.wallet.livesCount, content.wallet.maxLivesCount) << c.name;
        EXPECT_GT(content.cars[0].maxCountFuel, 0) << c.name;
        EXPECT_TRUE(content.cars[0].statusCar) << c.name;
        EXPECT_GE(content.countItems, 11) << c.name;
        EXPECT_GE(content.continuePrices.size(), 3u) << c.name;
        EXPECT_GT(content.customizationPrices.horn, 0) << c.name;
        EXPECT_GT(content.customizationPrices.color, 0) << c.name;
        EXPECT_LE(content.stars.twoStarsSecondsLeft, content.stars.threeStarsSecondsLeft) << c.name;
    }
}

TEST(GameContent, AnUnreadableFileIsAFault) {
    std::vector<std::string> faults;
    GameContent c = GameContent::Load("/nonexistent/game.json", faults);
    // Asserted first, since front() on an empty list is undefined.
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("cannot read"), std::string::npos);
    // Even with nothing read, the content carries a full set of 20 cars, so callers can still
    // index it.
    EXPECT_EQ(c.cars.size(), 20u);
}

}  // namespace
}  // namespace mr
