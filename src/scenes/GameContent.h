#pragma once
// The content the scene gives the game: first-run wallet and car records, prices,
// speeds, pool sizes, chapter decoration and advertising settings (assets/game.json).
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"
#include "garage/CustomizationPrices.h"
#include "play/StarRule.h"

namespace mr {

class GameContent {
public:
    // The wallet's first-run values.
    struct Wallet {
        int livesCount = 3;          // lives at the first start
        int maxLivesCount = 3;       // heart slots (1 to 6)
        int tokensCount = 0;         // tokens at the first start
    };
    // One car's first-run record.
    struct Car {
        bool statusCar = false;      // owned from the start
        float fuelCount = 100;       // fuel in the tank, seconds of play
        float maxCountFuel = 100;    // tank size, seconds of play
        int currentColor = 0;        // colour variant shown
        bool Spoiler = false;        // fitted with the spoiler
        bool darkenedWindow = false; // darkened windows fitted
    };
    // One chapter's wall decoration.
    struct Chapter {
        std::string name;            // shown on the level selection page
        bool generateChapter = false;   // repaint and decorate the walls at every level start
        int randomCount = 1;         // decoration odds (randomCount - 1) / randomCount
    };
    // The advertising service's settings.
    struct Ads {
        std::string playStoreId;     // game identifier, Google Play build
        std::string appleStoreId;    // game identifier, Apple build
        bool testMode = true;        // test advertisements only
        bool playStore = true;       // initialise with playStoreId
    };

    Wallet wallet;                              // first-run wallet
    std::vector<Car> cars;                      // first-run car records, by car index
    std::vector<std::string> carPrices;         // price text of every car, by car index (spaces allowed)
    std::vector<int> carPriceTokens;            // the same prices in tokens (or not for sale), read once
    std::vector<int> continuePrices;            // tokens for the 1st, 2nd and 3rd continue
    // The defaults below stand in for a value the file lacks or gets wrong (a fault is logged).
    int fuelPrice = 250;                        // tokens the garage takes for a quarter tank
    CustomizationPrices customizationPrices{1000, 777, 220, 280, 450};   // colour, plate, horn, windows, spoiler
    float carSpeed = 3;                         // the player's car, tiles per second
    float levelListSlide = 5400;                // level selection pages, canvas units per second
    float panelSeconds = 0.2f;                  // panels scale and fade in over this time
    int countItems = 12;                        // items made of each kind
    int countRoadProps = 6;                     // road props made for each chapter
    std::vector<Chapter> chapters;              // chapter decoration, by chapter index
    Ads ads;                                    // advertising settings
    StarRule stars;                             // seconds left at the parking for two and three stars

    // The content of assets/game.json, read once.
    static const GameContent& Get();
    // Reads a content file; every fault (unreadable file, wrong type, bad count) is added to `faults`,
    // and the value at fault keeps its default.
    static GameContent Load(const std::string& path, std::vector<std::string>& faults);
    // Reads content from parsed JSON, as Load.
    static GameContent FromJson(const Json& j, std::vector<std::string>& faults);

private:
    // Each section of the file.
    void ReadWallet(const Json& j, std::vector<std::string>& faults);
    void ReadCars(const Json& j, std::vector<std::string>& faults);
    void ReadLists(const Json& j, std::vector<std::string>& faults);
    void ReadCustomizationPrices(const Json& j, std::vector<std::string>& faults);
    void ReadTuning(const Json& j, std::vector<std::string>& faults);
    void ReadChapters(const Json& j, std::vector<std::string>& faults);
    void ReadAds(const Json& j, std::vector<std::string>& faults);
    void ReadStars(const Json& j, std::vector<std::string>& faults);
};

}  // namespace mr
