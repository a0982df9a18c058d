#pragma once
// The wallet: tokens, lives and the first-time flags, kept in DataTokens.json.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/SaveRepair.h"

namespace mr {

// The player's balance of tokens and lives and the hints already shown; saved whole after every change.
class PlayerWallet : public Cloneable<PlayerWallet, Behaviour> {
public:
    // The wallet's content as read from the file; everything false or 0 until read.
    struct LoadData {
        bool theFirstCollectionOfTheFlag = false;             // first-flag hint shown
        bool theFirstCollectionOfTheItem = false;             // first-car-part hint shown
        bool crashIntoACarForTheFirstTime = false;            // carried through the file only
        bool theFirstTimeIsNotEnoughTime = false;             // carried through the file only
        bool theParkingLotWasOpenedForTheFirstTime = false;   // carried through the file only
        bool theFirstCollectionOfTheClock = false;            // first-clock hint shown
        bool theFirstCollectionOfTheFuel = false;             // first-jerry-can hint shown
        int livesCount = 0;                                   // lives left
        int maxLivesCount = 0;                                // heart slots and the life advert's bound
        int tokensCount = 0;                                  // token balance

        // Reads the keys present in `j`; false when `j` is not an object or a value has the wrong type.
        bool FromJson(const Json& j);
        // Brings tokens, lives and their capacity into range; `configuredMaxLives` stands in for a bad capacity.
        void BringIntoRange(SaveRepair& repair, int configuredMaxLives);
    };

    // The most tokens a balance holds: rewards and prices saturate here instead of wrapping.
    static constexpr int maxTokens = 999999999;
    // The most lives the wallet can hold (heart slots).
    static constexpr int maxLivesLimit = 6;
    // A balance brought into [0, maxTokens].
    static int Saturated(long long tokens);

    // What the wallet tells the game around it; nothing when kept alone.
    std::function<void(int tokens)> tokensShown = [](int) {};            // the balance to show
    std::function<void(char kind, int lives)> livesChanged = [](char, int) {};   // after a change of lives
    std::function<void()> started = [] {};                               // the game's start-up, once loaded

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

    // The file name joined to the data directory.
    static constexpr const char* fileName = "DataTokens.json";

    // Writes the ten saved fields to DataTokens.json.
    void Saved();
    // The ten saved fields as the file holds them, keys in declaration order.
    Json ToJson() const;
    // Adds ('+') or takes ('-') `count` lives (any other kind changes nothing), saves, then tells the game.
    void ChangeLives(char kind, int count);
    // Resets the wallet to the game's first-run state, writes it and refreshes the displays.
    void WriteFirstRun();

protected:
    // Loads or writes the first-run file, then starts the game and refreshes the lives.
    void Start() override;

private:
    // Parses the file's text into a fresh LoadData, brings it into range and copies it into the wallet; false
    // when it is unusable.
    bool Load(const std::string& text, SaveRepair& repair);
    // Copies read or first-run content into the wallet.
    void Take(const LoadData& data);
    // The wallet's content as it stands.
    LoadData Snapshot() const;

    LoadData firstRun;   // the wallet as set up with the scene, before any file was read
};

}  // namespace mr
