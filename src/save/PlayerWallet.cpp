#include "save/PlayerWallet.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "save/SaveFile.h"

namespace mr {

bool PlayerWallet::LoadData::FromJson(const Json& j) {
    if (!j.is_object()) return false;
    return ReadField(j, "theFirstCollectionOfTheFlag", theFirstCollectionOfTheFlag) &&
           ReadField(j, "theFirstCollectionOfTheItem", theFirstCollectionOfTheItem) &&
           ReadField(j, "crashIntoACarForTheFirstTime", crashIntoACarForTheFirstTime) &&
           ReadField(j, "theFirstTimeIsNotEnoughTime", theFirstTimeIsNotEnoughTime) &&
           ReadField(j, "theParkingLotWasOpenedForTheFirstTime", theParkingLotWasOpenedForTheFirstTime) &&
           ReadField(j, "theFirstCollectionOfTheClock", theFirstCollectionOfTheClock) &&
           ReadField(j, "theFirstCollectionOfTheFuel", theFirstCollectionOfTheFuel) &&
           ReadField(j, "livesCount", livesCount) && ReadField(j, "maxLivesCount", maxLivesCount) &&
           ReadField(j, "tokensCount", tokensCount);
}

void PlayerWallet::LoadData::BringIntoRange(SaveRepair& repair, int configuredMaxLives) {
    repair.Clamp("tokensCount", tokensCount, 0, maxTokens);
    repair.WithinOr("maxLivesCount", maxLivesCount, 1, maxLivesLimit, std::clamp(configuredMaxLives, 1, maxLivesLimit));
    repair.Clamp("livesCount", livesCount, 0, maxLivesCount);
}

int PlayerWallet::Saturated(long long tokens) { return int(std::clamp<long long>(tokens, 0, maxTokens)); }

Json PlayerWallet::ToJson() const {
    Json j = Json::object();
    j["theFirstCollectionOfTheFlag"] = theFirstCollectionOfTheFlag;
    j["theFirstCollectionOfTheItem"] = theFirstCollectionOfTheItem;
    j["crashIntoACarForTheFirstTime"] = crashIntoACarForTheFirstTime;
    j["theFirstTimeIsNotEnoughTime"] = theFirstTimeIsNotEnoughTime;
    j["theParkingLotWasOpenedForTheFirstTime"] = theParkingLotWasOpenedForTheFirstTime;
    j["theFirstCollectionOfTheClock"] = theFirstCollectionOfTheClock;
    j["theFirstCollectionOfTheFuel"] = theFirstCollectionOfTheFuel;
    j["livesCount"] = livesCount;
    j["maxLivesCount"] = maxLivesCount;
    j["tokensCount"] = tokensCount;
    return j;
}

void PlayerWallet::Saved() { SaveFile::Write(fileName, ToJson()); }

void PlayerWallet::ChangeLives(char kind, int count) {
    if (kind == '+') livesCount += count;
    else if (kind == '-') livesCount -= count;
    Saved();
    Trace::Emit("lives", {{"value", livesCount}});
    livesChanged(kind, livesCount);
}

void PlayerWallet::Start() {
    firstRun = Snapshot();
    if (SaveFile::Open(fileName, ToJson(), [this](const std::string& text, SaveRepair& repair) { return Load(text, repair); },
                       [this] { Saved(); }))
        tokensShown(tokensCount);
    else
        Saved();
    started();
    ChangeLives(' ', livesCount);
}

bool PlayerWallet::Load(const std::string& text, SaveRepair& repair) {
    Json j;
    LoadData data;
    if (!SaveFile::Parse(text, j) || !SaveFile::HasKeys(j, {"livesCount", "tokensCount"}) ||
        !data.FromJson(j))
        return false;
    data.BringIntoRange(repair, maxLivesCount);
    Take(data);
    return true;
}

void PlayerWallet::Take(const LoadData& data) {
    theFirstCollectionOfTheFlag = data.theFirstCollectionOfTheFlag;
    theFirstCollectionOfTheItem = data.theFirstCollectionOfTheItem;
    crashIntoACarForTheFirstTime = data.crashIntoACarForTheFirstTime;
    theFirstTimeIsNotEnoughTime = data.theFirstTimeIsNotEnoughTime;
    theParkingLotWasOpenedForTheFirstTime = data.theParkingLotWasOpenedForTheFirstTime;
    tokensCount = data.tokensCount;
    livesCount = data.livesCount;
    maxLivesCount = data.maxLivesCount;
    theFirstCollectionOfTheClock = data.theFirstCollectionOfTheClock;
    theFirstCollectionOfTheFuel = data.theFirstCollectionOfTheFuel;
}

PlayerWallet::LoadData PlayerWallet::Snapshot() const {
    LoadData data;
    data.theFirstCollectionOfTheFlag = theFirstCollectionOfTheFlag;
    data.theFirstCollectionOfTheItem = theFirstCollectionOfTheItem;
    data.crashIntoACarForTheFirstTime = crashIntoACarForTheFirstTime;
    data.theFirstTimeIsNotEnoughTime = theFirstTimeIsNotEnoughTime;
    data.theParkingLotWasOpenedForTheFirstTime = theParkingLotWasOpenedForTheFirstTime;
    data.tokensCount = tokensCount;
    data.livesCount = livesCount;
    data.maxLivesCount = maxLivesCount;
    data.theFirstCollectionOfTheClock = theFirstCollectionOfTheClock;
    data.theFirstCollectionOfTheFuel = theFirstCollectionOfTheFuel;
    return data;
}

void PlayerWallet::WriteFirstRun() {
    Take(firstRun);
    Saved();
    tokensShown(tokensCount);
    ChangeLives(' ', livesCount);
}

}  // namespace mr
