// The last good copy: every load that succeeds keeps "<name>.bak"; a file that cannot be used, or that
// lacks a value the game always writes, is kept aside (and logged) and its copy loaded in its place;
// only when both are unusable does the game start from first-run values.
#include <sys/stat.h>

#include <functional>

#include "SaveFixture.h"
#include "save/SaveFile.h"

namespace mr::test {
namespace {

const char* const kWallet = "DataTokens.json";

// A whole wallet file with `tokens` and `lives`.
std::string WalletText(int tokens, int lives) {
    return "{\"theFirstCollectionOfTheFlag\":true,\"theFirstCollectionOfTheItem\":false,"
           "\"crashIntoACarForTheFirstTime\":false,\"theFirstTimeIsNotEnoughTime\":false,"
           "\"theParkingLotWasOpenedForTheFirstTime\":false,\"theFirstCollectionOfTheClock\":false,"
           "\"theFirstCollectionOfTheFuel\":false,\"livesCount\":" +
           std::to_string(lives) + ",\"maxLivesCount\":5,\"tokensCount\":" + std::to_string(tokens) + "}\n";
}

// `text` with `from` replaced by `to`.
std::string Flipped(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

class LastGoodCopyTest : public SaveFixture {
protected:
    // What a started wallet holds.
    struct Held {
        int tokensCount, livesCount;
    };

    // Starts a wallet configured for a first run of 100 tokens and 3 lives, in a scene of its own.
    Held StartWallet() {
        Scene own("Main");
        PlayerWallet& wallet = own.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        wallet.livesCount = 3;
        wallet.maxLivesCount = 5;
        wallet.tokensCount = 100;
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        return {wallet.tokensCount, wallet.livesCount};
    }

    // Files of the data directory whose names contain `part`.
    int FilesWith(const std::string& part) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            n += entry.path().filename().string().find(part) != std::string::npos;
        return n;
    }

    // The inode of a file of the data directory (a new one each time it is replaced).
    ino_t Inode(const std::string& name) const {
        struct stat st {};
        return ::stat(PathOf(name).c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST_F(LastGoodCopyTest, ALoadThatSucceedsKeepsTheCopyAndRewritesItOnlyWhenTheContentChanged) {
    WriteFile(kWallet, WalletText(1234, 2));
    EXPECT_EQ(StartWallet().tokensCount, 1234);
    EXPECT_EQ(ReadFile("DataTokens.json.bak"), WalletText(1234, 2));
    const ino_t first = Inode("DataTokens.json.bak");
    EXPECT_EQ(StartWallet().tokensCount, 1234);
    EXPECT_EQ(Inode("DataTokens.json.bak"), first) << "same content: the copy is not written again";
    WriteFile(kWallet, WalletText(1500, 2));
    EXPECT_EQ(StartWallet().tokensCount, 1500);
    EXPECT_EQ(ReadFile("DataTokens.json.bak"), WalletText(1500, 2));
}

TEST_F(LastGoodCopyTest, AnUnusableFileIsKeptAsideAndItsLastGoodCopyLoaded) {
    struct Case {
        const char* what;
        std::string main;      // the damaged file
        std::string copy;      // its last good copy, "" for none
        int tokens, lives;     // what the wallet holds after the start
        int asideAfter;        // files kept aside after the start
        const char* logged;    // part of the log
    };
    const std::vector<Case> cases = {
        {"garbage, a good copy", "\x01\x02 not json", WalletText(777, 4), 777, 4, 1, "loaded its last good copy"},
        {"an empty object, a good copy", "{}", WalletText(777, 4), 777, 4, 1, "lacks a key the game always writes"},
        {"one flipped letter, a good copy", Flipped(WalletText(900, 1), "tokensCount", "tokensCoumt"),
         WalletText(777, 4), 777, 4, 1, "kept aside as"},
        {"garbage, no copy", "{\"livesCount\":", "", 100, 3, 1, "is not JSON"},
        {"garbage, a broken copy", "{\"livesCount\":", "[1,2", 100, 3, 1, "cannot be used either"},
        {"garbage, a copy without every key", "{\"livesCount\":", "{\"livesCount\":4,\"tokensCount\":777}\n", 100, 3, 1,
         "its last good copy DataTokens.json.bak lacks the key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.str("");
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Storage::SetDataDirectory(dir.string()));
        WriteFile(kWallet, c.main);
        if (!c.copy.empty()) WriteFile("DataTokens.json.bak", c.copy);
        const Held loaded = StartWallet();
        EXPECT_EQ(loaded.tokensCount, c.tokens);
        EXPECT_EQ(loaded.livesCount, c.lives);
        EXPECT_EQ(FilesWith(".unreadable"), c.asideAfter);
        EXPECT_EQ(ReadFile("DataTokens.json.unreadable"), c.main) << "the damaged file itself is kept";
        const std::string log = trace.str();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("DataTokens.json kept aside as " + PathOf("DataTokens.json.unreadable")), std::string::npos)
            << log;
        EXPECT_NE(ReadFile(kWallet).find("\"tokensCount\":" + std::to_string(c.tokens)), std::string::npos);
    }
}

TEST_F(LastGoodCopyTest, CarRecordsThatCannotBeUsedLoadTheirCopyWithItsPlatesOrStartWithTheFirstRunPurchases) {
    struct Case {
        const char* what;
        const char* copy;                  // the last good copy of a file without cars
        bool carOwned;                     // car 0 as loaded
        std::vector<bool> plates;          // the plates owned after the start
    };
    const Case cases[] = {
        {"a good copy",
         "{\"cars\":[{\"statusCar\":true,\"Colors\":[true],\"fuelCount\":12.5,\"maxCountFuel\":60}],"
         "\"LicensePlate\":[true,false,true],\"currentLicensePlate\":0,\"currentCar\":0,\"currentHorn\":0}\n",
         true, {true, false, true}},
        {"a broken copy", "[1,2", false, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Storage::SetDataDirectory(dir.string()));
        WriteFile("Data.json", "{\"currentCar\":0}");
        WriteFile("Data.json.bak", c.copy);
        Scene own("Main");
        CarRecords& records = own.CreateObject("CarRecords").AddComponent<CarRecords>();
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        EXPECT_EQ(records.cars[0].statusCar, c.carOwned);
        EXPECT_EQ(records.cars[0].fuelCount, c.carOwned ? 12.5f : 0.f);
        EXPECT_EQ(records.LicensePlate, c.plates);
        EXPECT_TRUE(records.cars[0].Colors[0]) << "the first colour is always owned";
        EXPECT_EQ(ReadFile("Data.json.unreadable"), "{\"currentCar\":0}");
        const std::string saved = ReadFile("Data.json");
        ASSERT_NE(saved, "<missing>");
        EXPECT_EQ(Json::parse(saved)["LicensePlate"], SaveFile::Bools(c.plates));
    }
}

TEST_F(LastGoodCopyTest, ARepairedFileNeverReplacesTheLastGoodCopy) {
    WriteFile(kWallet, WalletText(1234, 2));
    EXPECT_EQ(StartWallet().tokensCount, 1234);
    WriteFile(kWallet, Flipped(WalletText(1500, 2), "\"tokensCount\":1500", "\"tokensCount\":-5"));
    EXPECT_EQ(StartWallet().tokensCount, 0);
    EXPECT_EQ(ReadFile("DataTokens.json.bak"), WalletText(1234, 2)) << "the copy is still the last good file";
    EXPECT_NE(ReadFile(kWallet).find("\"tokensCount\":0}"), std::string::npos) << "the repaired values are saved";
}

TEST_F(LastGoodCopyTest, ListsLongerThanTheGameHasAreCutOnLoadWithTheOriginalKeptAside) {
    std::string horns = "true";
    for (int h = 1; h < 1000000; ++h) horns += ",false";
    std::string cars = "{\"statusCar\":true,\"Colors\":[true,false,false,false,false,false,false,true,true],"
                       "\"horns\":[" + horns + "],\"maxCountFuel\":60}";
    for (int i = 1; i < 25; ++i) cars += ",{\"statusCar\":false,\"maxCountFuel\":60}";
    const std::string original = "{\"cars\":[" + cars + "]}";
    WriteFile("Data.json", original);
    CarRecords& records = scene.CreateObject("CarRecords").AddComponent<CarRecords>();
    StartScene();
    EXPECT_EQ(records.cars.size(), 20u);
    EXPECT_EQ(records.cars[0].horns, std::vector<bool>({true, false, false, false, false, false}));
    EXPECT_EQ(records.cars[0].Colors.size(), 7u);
    EXPECT_EQ(ReadFile("Data.json.unreadable"), original) << "the original is kept aside before the rewrite";
    const std::string rewritten = ReadFile("Data.json");
    EXPECT_LT(rewritten.size(), 10000u);
    EXPECT_NE(rewritten.find("\"horns\":[true,false,false,false,false,false]"), std::string::npos);
    for (const char* logged : {"cars holds 25 entries, cut to 20", "cars[0].horns holds 1000000 entries, cut to 6",
                               "cars[0].Colors holds 9 entries, cut to 7",
                               "Data.json kept aside as"})
        EXPECT_NE(trace.str().find(logged), std::string::npos) << logged;
}

}  // namespace
}  // namespace mr::test
