#include "SavePreparer.h"

#include <fstream>

#include "engine/data/Json.h"

namespace mr {

namespace {
bool WriteFile(const std::string& path, const Json& j) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJsonLine(j);
    return bool(out);
}
}  // namespace

bool SavePreparer::Prepare(const std::string& dataDir, int level) const {
    Json wallet = Json::object();
    wallet["theFirstCollectionOfTheFlag"] = true;
    wallet["theFirstCollectionOfTheItem"] = true;
    wallet["crashIntoACarForTheFirstTime"] = false;
    wallet["theFirstTimeIsNotEnoughTime"] = false;
    wallet["theParkingLotWasOpenedForTheFirstTime"] = false;
    wallet["theFirstCollectionOfTheClock"] = true;
    wallet["theFirstCollectionOfTheFuel"] = true;
    wallet["livesCount"] = lives;
    wallet["maxLivesCount"] = lives;
    wallet["tokensCount"] = tokens;
    Json done = Json::array();
    for (int i = 0; i < levelCount; ++i) done.push_back(i < level);
    Json progress = Json::object();
    progress["statusLevelComply"] = done;
    return WriteFile(dataDir + "DataTokens.json", wallet) && WriteFile(dataDir + "Progress.json", progress);
}

}  // namespace mr
