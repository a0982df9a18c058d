/*
 * Reads the game's settings from JSON into one object, checking each section on the way. Get runs
 * Load once on the shipped file and logs the faults; Load hands the parsed object, or an empty one
 * when reading or parsing fails, to FromJson, which runs one reader for each section. The readers
 * add what they find wrong to one shared fault list and put a fallback in place of a value out of
 * range, so a bad file still gives a filled object.
 */
#include "scenes/GameContent.h"

#include "engine/data/DebugLog.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "scenes/ContentFolder.h"
#include "save/CarPrice.h"

namespace mr {

namespace {
// The fault texts below spell this count and the heart limit out as 20 and 6, so a change here
// must be made there too.
constexpr int kCarCount = 20;
constexpr int kContinueCount = 3;
constexpr int kMaxHearts = 6;
constexpr int kFallbackContinuePrice = 500;

// The object under `key`, or an empty object (with a fault when present but not an object).
const Json& Section(const Json& j, const char* key, std::vector<std::string>& faults) {
    // Static because callers get a reference: a local object would be gone by the time they read
    // fields from it.
    static const Json empty = Json::object();
    if (!j.contains(key)) {
        faults.push_back(std::string("missing \"") + key + "\"");
        return empty;
    }
    if (!j[key].is_object()) {
        faults.push_back(std::string("\"") + key + "\" is not an object");
        return empty;
    }
    return j[key];
}

// Reads one field, noting a wrong type as a fault.
template <class T>
void Field(const Json& obj, const char* key, T& field, const std::string& where, std::vector<std::string>& faults) {
    if (!ReadField(obj, key, field)) faults.push_back(where + "." + key + " has the wrong type");
}

// The array under `key` (with a fault when missing or not an array).
const Json* List(const Json& j, const char* key, std::vector<std::string>& faults) {
    if (!j.contains(key) || !j[key].is_array()) {
        faults.push_back(std::string("\"") + key + "\" is missing or not a list");
        return nullptr;
    }
    // Points into `j`, so it may be used only while `j` lives and is unchanged.
    return &j[key];
}
}  // namespace

const GameContent& GameContent::Get() {
    // The lambda runs on the first call only, so the faults are logged once however often the
    // content is asked for.
    static const GameContent content = [] {
        std::vector<std::string> faults;
        GameContent c = Load(ContentFolder::Shipped().GameFile(), faults);
        for (const std::string& f : faults) DebugLog::Log("game.json: " + f);
        return c;
    }();
    return content;
}

GameContent GameContent::Load(const std::string& path, std::vector<std::string>& faults) {
    std::string text;
    Json j;
    if (!Storage::ReadAll(path, text)) {
        faults.push_back("cannot read " + path);
        // An empty object still goes through every reader, so cars and continue prices get their
        // full length. The list then holds this fault followed by one for each missing section.
        return FromJson(Json::object(), faults);
    }
    if (!ParseJson(text, j)) {
        faults.push_back(path + " is not JSON (" + JsonFault(text) + ")");
        return FromJson(Json::object(), faults);
    }
    if (!j.is_object()) {
        faults.push_back(path + " is not a JSON object");
        return FromJson(Json::object(), faults);
    }
    return FromJson(j, faults);
}

GameContent GameContent::FromJson(const Json& j, std::vector<std::string>& faults) {
    GameContent c;
    // No reader uses what another has read; their order only sets the order of the faults.
    c.ReadWallet(j, faults);
    c.ReadCars(j, faults);
    c.ReadLists(j, faults);
    c.ReadCustomizationPrices(j, faults);
    c.ReadTuning(j, faults);
    c.ReadChapters(j, faults);
    c.ReadAds(j, faults);
    c.ReadStars(j, faults);
    return c;
}

void GameContent::ReadWallet(const Json& j, std::vector<std::string>& faults) {
    const Json& w = Section(j, "wallet", faults);
    Field(w, "livesCount", wallet.livesCount, "wallet", faults);
    Field(w, "maxLivesCount", wallet.maxLivesCount, "wallet", faults);
    Field(w, "tokensCount", wallet.tokensCount, "wallet", faults);
    // The maximum is settled first because the next check measures against it. With maxLivesCount
    // 9 and livesCount 5, the maximum falls back to 3, then 5 is above 3 and the lives become 3 as
    // well.
    if (wallet.maxLivesCount < 1 || wallet.maxLivesCount > kMaxHearts) {
        faults.push_back("wallet.maxLivesCount must be 1 to 6");
        wallet.maxLivesCount = Wallet{}.maxLivesCount;
    }
    if (wallet.livesCount < 0 || wallet.livesCount > wallet.maxLivesCount) {
        faults.push_back("wallet.livesCount must be 0 to maxLivesCount");
        wallet.livesCount = wallet.maxLivesCount;
    }
    if (wallet.tokensCount < 0) {
        faults.push_back("wallet.tokensCount must not be negative");
        wallet.tokensCount = 0;
    }
}

void GameContent::ReadCars(const Json& j, std::vector<std::string>& faults) {
    // Filled before the list is looked at, so there are 20 cars even when the file has none.
    cars.assign(kCarCount, Car{});
    // This lasts only when the list is missing: a record for car 0 replaces the whole entry, which
    // is why ownership is checked again after the loop.
    cars[0].statusCar = true;
    const Json* list = List(j, "cars", faults);
    if (!list) return;
    if (list->size() != size_t(kCarCount)) faults.push_back("\"cars\" must hold 20 records");
    bool anyOwned = false;
    // Bounded by both sizes: records past the 20th are ignored, and cars without a record keep
    // their defaults.
    for (size_t i = 0; i < cars.size() && i < list->size(); ++i) {
        const Json& r = (*list)[i];
        std::string where = "cars[" + std::to_string(i) + "]";
        Car car;
        Field(r, "statusCar", car.statusCar, where, faults);
        Field(r, "fuelCount", car.fuelCount, where, faults);
        Field(r, "maxCountFuel", car.maxCountFuel, where, faults);
        Field(r, "currentColor", car.currentColor, where, faults);
        Field(r, "Spoiler", car.Spoiler, where, faults);
        Field(r, "darkenedWindow", car.darkenedWindow, where, faults);
        // The tank size comes before the fuel, which is limited by it: a tank of 0 with fuel 150
        // becomes a tank of 100, then fuel 100.
        if (car.maxCountFuel <= 0) {
            faults.push_back(where + ".maxCountFuel must be above 0");
            car.maxCountFuel = Car{}.maxCountFuel;
        }
        if (car.fuelCount < 0 || car.fuelCount > car.maxCountFuel) {
            faults.push_back(where + ".fuelCount must be 0 to maxCountFuel");
            car.fuelCount = car.maxCountFuel;
        }
        if (car.currentColor < 0 || car.currentColor > 6) {
            faults.push_back(where + ".currentColor must be 0 to 6");
            car.currentColor = 0;
        }
        anyOwned = anyOwned || car.statusCar;
        cars[i] = car;
    }
    if (!anyOwned) {
        faults.push_back("no car is owned at the first start; car 0 is");
        cars[0].statusCar = true;
    }
}

void GameContent::ReadLists(const Json& j, std::vector<std::string>& faults) {
    // An entry that is missing or not a text keeps this "0", so every car index has a price text.
    carPrices.assign(kCarCount, "0");
    if (const Json* list = List(j, "carPrices", faults)) {
        if (list->size() != size_t(kCarCount)) faults.push_back("\"carPrices\" must hold 20 prices");
        for (size_t i = 0; i < carPrices.size() && i < list->size(); ++i) {
            const Json& p = (*list)[i];
            if (p.is_string()) carPrices[i] = p.get<std::string>();
            else faults.push_back("carPrices[" + std::to_string(i) + "] is not a text");
        }
    }
    carPriceTokens.clear();
    // Built from the finished texts, so both lists share the same car index.
    for (const std::string& text : carPrices) carPriceTokens.push_back(CarPrice::FromText(text));
    continuePrices.clear();
    if (const Json* list = List(j, "continuePrices", faults)) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& p = (*list)[i];
            // A bad entry is dropped, not replaced, so later prices move up: 100, "x", 300 leaves
            // 100 and 300, and the filling below adds another 300. A number written with a decimal
            // point, such as 250.0, is not an integer here and is dropped too.
            if (p.is_number_integer() && p.get<int>() >= 0) continuePrices.push_back(p.get<int>());
            else faults.push_back("continuePrices[" + std::to_string(i) + "] is not a whole number of tokens");
        }
        if (continuePrices.size() < size_t(kContinueCount)) faults.push_back("\"continuePrices\" needs at least 3 prices");
    }
    // Missing continues cost what the last one given costs, never nothing.
    while (continuePrices.size() < size_t(kContinueCount))
        continuePrices.push_back(continuePrices.empty() ? kFallbackContinuePrice : continuePrices.back());
}

void GameContent::ReadCustomizationPrices(const Json& j, std::vector<std::string>& faults) {
    const Json& section = Section(j, "customizationPrices", faults);
    // A copy is needed because the loop writes straight into customizationPrices; by the time a
    // negative price is noticed, its default is already overwritten.
    const CustomizationPrices fallback = customizationPrices;   // the defaults, before the file
    // Pairs each JSON key with its member, so one loop reads and checks all of them. A new price
    // needs a row here.
    const std::pair<const char*, int CustomizationPrices::*> fields[] = {
        {"color", &CustomizationPrices::color},
        {"licensePlate", &CustomizationPrices::licensePlate},
        {"horn", &CustomizationPrices::horn},
        {"darkenedWindow", &CustomizationPrices::darkenedWindow},
        {"spoiler", &CustomizationPrices::spoiler},
    };
    for (const auto& [key, member] : fields) {
        int& price = customizationPrices.*member;
        Field(section, key, price, "customizationPrices", faults);
        if (price < 0) {
            faults.push_back(std::string("customizationPrices.") + key + " must not be negative");
            // A horn price of -5 goes back to 220; the other prices are left as read.
            price = fallback.*member;
        }
    }
}

void GameContent::ReadTuning(const Json& j, std::vector<std::string>& faults) {
    // This key lies at the top level of the file, not in a section; "game" is only the prefix
    // shown in its fault.
    Field(j, "fuelPrice", fuelPrice, "game", faults);
    if (fuelPrice < 0) {
        faults.push_back("fuelPrice must not be negative");
        fuelPrice = GameContent{}.fuelPrice;
    }
    const Json& speeds = Section(j, "speeds", faults);
    Field(speeds, "car", carSpeed, "speeds", faults);
    Field(speeds, "levelListSlide", levelListSlide, "speeds", faults);
    Field(speeds, "panelSeconds", panelSeconds, "speeds", faults);
    const Json& pools = Section(j, "pools", faults);
    Field(pools, "countItems", countItems, "pools", faults);
    Field(pools, "countRoadProps", countRoadProps, "pools", faults);
    if (countItems < 11) {
        faults.push_back("pools.countItems must be at least 11 (the largest count a level draws)");
        // The same number as the member's default in the class, so the two should change together.
        // A count of 11 passes and stays 11; 10 becomes 12.
        countItems = 12;
    }
}

void GameContent::ReadChapters(const Json& j, std::vector<std::string>& faults) {
    chapters.clear();
    const Json* list = List(j, "chapters", faults);
    // Unlike the cars, chapters have no fixed count: without a list there are none, so an index
    // must be checked against the size.
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        std::string where = "chapters[" + std::to_string(i) + "]";
        Chapter chapter;
        Field((*list)[i], "name", chapter.name, where, faults);
        Field((*list)[i], "generateChapter", chapter.generateChapter, where, faults);
        Field((*list)[i], "randomCount", chapter.randomCount, where, faults);
        // Added even when a field was faulty, so that a chapter's index stays its place in the
        // file.
        chapters.push_back(chapter);
    }
}

void GameContent::ReadAds(const Json& j, std::vector<std::string>& faults) {
    const Json& a = Section(j, "ads", faults);
    // Only the types are checked in this section; the texts are taken as they are.
    Field(a, "playStoreId", ads.playStoreId, "ads", faults);
    Field(a, "appleStoreId", ads.appleStoreId, "ads", faults);
    Field(a, "testMode", ads.testMode, "ads", faults);
    Field(a, "playStore", ads.playStore, "ads", faults);
}

void GameContent::ReadStars(const Json& j, std::vector<std::string>& faults) {
    const Json& s = Section(j, "stars", faults);
    Field(s, "twoStarsSecondsLeft", stars.twoStarsSecondsLeft, "stars", faults);
    Field(s, "threeStarsSecondsLeft", stars.threeStarsSecondsLeft, "stars", faults);
    // Equal limits pass. The two only make sense as a pair, so both are reset when the order is
    // broken: 30 for two stars with 20 for three discards both numbers.
    if (!(stars.twoStarsSecondsLeft >= 0 && stars.threeStarsSecondsLeft >= stars.twoStarsSecondsLeft)) {
        faults.push_back("stars: 0 <= twoStarsSecondsLeft <= threeStarsSecondsLeft must hold");
        stars = StarRule{};
    }
}

}  // namespace mr
