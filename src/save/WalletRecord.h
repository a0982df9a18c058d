#pragma once
// The wallet's stored record: tokens, lives and the first-time flags, as DataTokens.json holds them.
#include "save/SaveRepair.h"

namespace mr {

// Everything false or 0 until read.
struct WalletRecord {
    bool theFirstCollectionOfTheFlag = false;             // the first-flag hint of level 1 was shown
    bool theFirstCollectionOfTheItem = false;             // the first-car-part hint of level 1 was shown
    bool crashIntoACarForTheFirstTime = false;            // saved and loaded; nothing sets it
    bool theFirstTimeIsNotEnoughTime = false;             // saved and loaded; nothing sets it
    bool theParkingLotWasOpenedForTheFirstTime = false;   // saved and loaded; nothing sets it
    bool theFirstCollectionOfTheClock = false;            // the first-clock hint of level 1 was shown
    bool theFirstCollectionOfTheFuel = false;             // the first-jerry-can hint of level 1 was shown
    int livesCount = 0;                                   // lives left
    int maxLivesCount = 0;                                // capacity of lives (heart slots shown, at most 6)
    int tokensCount = 0;                                  // token balance

    // The most tokens a balance holds: rewards and prices saturate here instead of wrapping.
    static constexpr int maxTokens = 999999999;
    // The most lives the wallet can hold (heart slots).
    static constexpr int maxLivesLimit = 6;

    // The stored fields, in the file's order.
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("theFirstCollectionOfTheFlag", r.theFirstCollectionOfTheFlag);
        visit("theFirstCollectionOfTheItem", r.theFirstCollectionOfTheItem);
        visit("crashIntoACarForTheFirstTime", r.crashIntoACarForTheFirstTime);
        visit("theFirstTimeIsNotEnoughTime", r.theFirstTimeIsNotEnoughTime);
        visit("theParkingLotWasOpenedForTheFirstTime", r.theParkingLotWasOpenedForTheFirstTime);
        visit("theFirstCollectionOfTheClock", r.theFirstCollectionOfTheClock);
        visit("theFirstCollectionOfTheFuel", r.theFirstCollectionOfTheFuel);
        visit("livesCount", r.livesCount);
        visit("maxLivesCount", r.maxLivesCount);
        visit("tokensCount", r.tokensCount);
    }

    // Brings tokens, lives and their capacity into range; `configuredMaxLives` stands in for a bad capacity.
    void BringIntoRange(SaveRepair& repair, int configuredMaxLives);
};

}  // namespace mr
