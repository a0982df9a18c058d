// The wallet's file: first run, round trip, missing and unknown keys.
#include "SaveFixture.h"

namespace mr::test {
namespace {

class WalletTest : public SaveFixture {
protected:
    // A wallet with the given first-run values, as the scene configures it.
    PlayerWallet& AddWallet(int lives = 3, int maxLives = 5, int tokens = 100) {
        // These values must be set before the scene starts: they are what a first run writes, and
        // loading a file replaces them.
        PlayerWallet& wallet = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        wallet.livesCount = lives;
        wallet.maxLivesCount = maxLives;
        wallet.tokensCount = tokens;
        return wallet;
    }
};

TEST_F(WalletTest, FirstRunWritesTheConfiguredValuesTwiceUnchanged) {
    AddWallet(3, 5, 100);
    StartScene();
    // Compared as a whole, so the order of the keys, the lack of spaces and the closing newline
    // are all part of the format.
    EXPECT_EQ(ReadFile("DataTokens.json"),
              "{\"theFirstCollectionOfTheFlag\":false,\"theFirstCollectionOfTheItem\":false,"
              "\"crashIntoACarForTheFirstTime\":false,\"theFirstTimeIsNotEnoughTime\":false,"
              "\"theParkingLotWasOpenedForTheFirstTime\":false,\"theFirstCollectionOfTheClock\":false,"
              "\"theFirstCollectionOfTheFuel\":false,\"livesCount\":3,\"maxLivesCount\":5,\"tokensCount\":100}\n");
    // The start saves the wallet twice, and the text above shows that the second save changed
    // nothing.
    EXPECT_EQ(SavesOf("DataTokens.json"), 2);
}

TEST_F(WalletTest, LoadThenSaveKeepsEveryFieldAndDropsUnknownKeys) {
    for (bool a : {true, false}) {   // each first-time flag seen both ways
        SCOPED_TRACE(a);
        const auto b = [](bool v) { return std::string(v ? "true" : "false"); };
        // Flags next to each other get opposite values, so a value loaded into its neighbour's
        // field would be noticed. The second pass turns all of them round.
        const std::string saved = "{\"theFirstCollectionOfTheFlag\":" + b(a) + ",\"theFirstCollectionOfTheItem\":" + b(!a) +
                                  ",\"crashIntoACarForTheFirstTime\":" + b(a) + ",\"theFirstTimeIsNotEnoughTime\":" + b(!a) +
                                  ",\"theParkingLotWasOpenedForTheFirstTime\":" + b(a) +
                                  ",\"theFirstCollectionOfTheClock\":" + b(!a) + ",\"theFirstCollectionOfTheFuel\":" + b(a) +
                                  ",\"livesCount\":2,\"maxLivesCount\":6,\"tokensCount\":1777}\n";
        std::string withExtra = saved;
        // Position 1 is just after the opening brace, so the unknown keys, one of them a list,
        // come before every known one.
        withExtra.insert(1, "\"bonus\":[1,2],\"name\":\"x\",");
        WriteFile("DataTokens.json", withExtra);
        Scene own("Main");
        PlayerWallet& wallet = own.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        EXPECT_EQ(wallet.theFirstCollectionOfTheFlag, a);
        EXPECT_EQ(wallet.theFirstCollectionOfTheItem, !a);
        EXPECT_EQ(wallet.crashIntoACarForTheFirstTime, a);
        EXPECT_EQ(wallet.theFirstTimeIsNotEnoughTime, !a);
        EXPECT_EQ(wallet.theParkingLotWasOpenedForTheFirstTime, a);
        EXPECT_EQ(wallet.theFirstCollectionOfTheClock, !a);
        EXPECT_EQ(wallet.theFirstCollectionOfTheFuel, a);
        EXPECT_EQ(wallet.livesCount, 2);
        EXPECT_EQ(wallet.maxLivesCount, 6);
        EXPECT_EQ(wallet.tokensCount, 1777);
        wallet.Saved();
        // The extra keys are gone and the rest matches byte for byte, because a save writes only
        // the wallet's own fields.
        EXPECT_EQ(ReadFile("DataTokens.json"), saved);
    }
}

// A key missing from the file loads as false or 0 even where the scene configured something else.
// The capacity is the exception: missing, it would be 0, so the configured 5 is taken instead.
TEST_F(WalletTest, MissingKeysLoadAsFalseOrZeroNotAsConfiguredButACapacityOfNoLivesAsConfigured) {
    WriteFile("DataTokens.json", "{\"theFirstCollectionOfTheFlag\":true,\"livesCount\":4,\"tokensCount\":9}");
    PlayerWallet& wallet = AddWallet(3, 5, 100);
    // Set to true on purpose: they can be false after the start only if loading overwrote them.
    wallet.theFirstCollectionOfTheClock = true;
    wallet.theFirstCollectionOfTheFuel = true;
    StartScene();
    EXPECT_TRUE(wallet.theFirstCollectionOfTheFlag);
    EXPECT_FALSE(wallet.theFirstCollectionOfTheClock);
    EXPECT_FALSE(wallet.theFirstCollectionOfTheFuel);
    EXPECT_EQ(wallet.livesCount, 4);
    EXPECT_EQ(wallet.maxLivesCount, 5) << "a capacity of 0 lives would lock the player out";
    EXPECT_EQ(wallet.tokensCount, 9);
}

TEST_F(WalletTest, LoadingTellsTheTokensAndLivesToTheirDisplays) {
    WriteFile("DataTokens.json", "{\"livesCount\":4,\"maxLivesCount\":5,\"tokensCount\":250}\n");
    AddWallet();
    struct Display {
        std::vector<std::pair<int, int>> tokens;
        std::vector<std::pair<char, int>> lives;
        void Tokens(int t, int p) { tokens.push_back({t, p}); }
        void Lives(char c, int n) { lives.push_back({c, n}); }
    } display;
    EventManager* bus = scene.Find("EventManager")->GetComponent<EventManager>();
    // Subscribed before the start, because the load announces its values during it and a later
    // listener would miss them.
    bus->CheckCountTokensEvent.Subscribe(&display, &Display::Tokens);
    bus->CheckCountLivesEvent.Subscribe(&display, &Display::Lives);
    StartScene();
    // Exactly one call for each display, with the file's 250 and 4 and not the configured 100 and
    // 3. The blank sign marks a value that is shown without a gain or loss.
    EXPECT_EQ(display.tokens, (std::vector<std::pair<int, int>>{{250, 0}}));
    EXPECT_EQ(display.lives, (std::vector<std::pair<char, int>>{{' ', 4}}));
}

TEST_F(WalletTest, TheBalanceStopsAtItsEndsAndTheStartIsToldOnceTheFileIsLoaded) {
    // The input is wider than the balance, so a sum past either end arrives intact and can be
    // clamped. `maxTokens + 1LL` is likewise added in 64 bits.
    struct Case { long long tokens; int kept; };
    const Case cases[] = {{-5, 0}, {0, 0}, {1, 1}, {PlayerWallet::maxTokens, PlayerWallet::maxTokens},
                          {PlayerWallet::maxTokens + 1LL, PlayerWallet::maxTokens}, {-(1LL << 40), 0}};
    for (const Case& c : cases) EXPECT_EQ(PlayerWallet::Saturated(c.tokens), c.kept) << c.tokens;
    WriteFile("DataTokens.json", "{\"livesCount\":4,\"maxLivesCount\":5,\"tokensCount\":250}\n");
    PlayerWallet& wallet = AddWallet();
    // -1 cannot come from a load, so it would reveal that the callback never ran.
    int starts = 0, tokensAtStart = -1;
    wallet.started = [&] {
        ++starts;
        tokensAtStart = wallet.tokensCount;
    };
    StartScene();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tokensAtStart, 250) << "told with the file's values in place";
}

// Lives won and lost are written at once; a reset puts back the first-run wallet and its file,
// shown on the displays.
TEST_F(WalletTest, LivesWonAndLostAreSavedAndAResetPutsBackTheFirstRunWallet) {
    WriteFile("DataTokens.json", "{\"livesCount\":4,\"maxLivesCount\":5,\"tokensCount\":250}\n");
    PlayerWallet& wallet = AddWallet(3, 5, 100);
    struct Display {
        std::vector<std::pair<char, int>> lives;
        void Lives(char c, int n) { lives.push_back({c, n}); }
    } display;
    scene.Find("EventManager")->GetComponent<EventManager>()->CheckCountLivesEvent.Subscribe(&display, &Display::Lives);
    StartScene();
    // ChangeLives saves by itself, as no Saved call stands between it and the check. The lives go
    // from 4 to 3 and then to 5.
    wallet.ChangeLives('-', 1);
    EXPECT_NE(ReadFile("DataTokens.json").find("\"livesCount\":3,"), std::string::npos);
    wallet.ChangeLives('+', 2);
    EXPECT_EQ(wallet.livesCount, 5);
    EXPECT_NE(ReadFile("DataTokens.json").find("\"livesCount\":5,"), std::string::npos);
    int shown = -1;
    // Hooked up only now, so the 100 seen below must come from the reset and not from the start.
    wallet.tokensShown = [&](int t) { shown = t; };
    // Brings back 3, 5 and 100 as configured before the start, although loading has since replaced
    // them in the wallet's fields.
    wallet.WriteFirstRun();
    EXPECT_EQ(wallet.tokensCount, 100);
    EXPECT_EQ(shown, 100);
    EXPECT_NE(ReadFile("DataTokens.json").find("\"livesCount\":3,\"maxLivesCount\":5,\"tokensCount\":100}"),
              std::string::npos);
    // A change sends its sign with the new total, not the amount: losing one of 4 sends 3, winning
    // two sends 5. The load and the reset send a blank sign.
    EXPECT_EQ(display.lives, (std::vector<std::pair<char, int>>{{' ', 4}, {'-', 3}, {'+', 5}, {' ', 3}}));
}

}  // namespace
}  // namespace mr::test
