// The real game, headless: buy a car and a colour with tokens from a prepared save, start a level
// with that car, and find the records again after a restart.
#include <gtest/gtest.h>

#include "support/GameLoopRun.h"

namespace mr::testing {
namespace {

// The steps of the first run, at seconds of game time.
std::string BuyAndDriveScript() {
    return PastLoading() + Tap(7, "GarageButton") + Tap(9, "GarageRight") + Tap(10, "BuyCarButton") +
           Tap(11, "BuyConfirmButton") + Tap(12.5, "CustomizeButton") + Tap(13.5, "ColorRight") +
           Tap(14.5, "CustomizeBuyButton") + Tap(15.5, "BuyConfirmButton") + Tap(17, "PlayCarButton") +
           Tap(18, "StartLevelButton") + Tap(21, "Level1");
}

TEST(GarageEndToEndTest, ABoughtCarAndColourAreDrivenAndKeptAcrossARestart) {
    TempDir dir;
    const std::string data = dir.Dir() + "/data";
    std::filesystem::create_directories(data);
    dir.Write("data/DataTokens.json",
              "{\"theFirstCollectionOfTheFlag\":true,\"theFirstCollectionOfTheItem\":true,"
              "\"crashIntoACarForTheFirstTime\":false,\"theFirstTimeIsNotEnoughTime\":false,"
              "\"theParkingLotWasOpenedForTheFirstTime\":false,\"theFirstCollectionOfTheClock\":true,"
              "\"theFirstCollectionOfTheFuel\":true,\"livesCount\":5,\"maxLivesCount\":5,\"tokensCount\":5000}\n");

    GameTrace first = PlayScript(dir, data, BuyAndDriveScript(), 24);
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 2000);
    const int level = first.Find("screen", 4);
    ASSERT_GE(first.Find("screen", 3), 0) << "the start button leads to the level selection";
    ASSERT_GE(level, 0) << "the level was started";
    EXPECT_GE(first.Find("status", "process", level), 0);

    Json records = SaveFile(data, "Data.json");
    ASSERT_TRUE(records.is_object());
    const int price = 1200;   // the second car's price in the content, "1 200"
    EXPECT_EQ(SaveFile(data, "DataTokens.json")["tokensCount"], 5000 - price - 1000);
    EXPECT_EQ(records["currentCar"], 1);
    EXPECT_EQ(records["cars"][1]["statusCar"], true);
    EXPECT_EQ(records["cars"][1]["currentColor"], 1);
    EXPECT_EQ(records["cars"][1]["Colors"][1], true);

    GameTrace second = PlayScript(dir, data, PastLoading(), 7, 2);
    ASSERT_EQ(second.exitCode, 0) << second.output.substr(0, 2000);
    Json again = SaveFile(data, "Data.json");
    EXPECT_EQ(again["currentCar"], 1);
    EXPECT_EQ(again["cars"][1], records["cars"][1]);
    EXPECT_EQ(SaveFile(data, "DataTokens.json")["tokensCount"], 5000 - price - 1000);
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".unreadable"), std::string::npos);
}

}  // namespace
}  // namespace mr::testing
