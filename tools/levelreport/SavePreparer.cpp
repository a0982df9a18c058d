/*
 * Builds a wallet and a progress record in memory and writes each as JSON into a data directory,
 * before a game session starts there.
 */
#include "SavePreparer.h"

#include <fstream>

#include "engine/data/Json.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"
#include "save/RecordFields.h"
#include "save/WalletRecord.h"

namespace mr {

namespace {
bool WriteFile(const std::string& path, const Json& j) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJsonLine(j);
    return bool(out);
}
}  // namespace

bool SavePreparer::Prepare(const std::string& dataDir, int level) const {
    WalletRecord wallet;
    wallet.theFirstCollectionOfTheFlag = wallet.theFirstCollectionOfTheItem = true;
    wallet.theFirstCollectionOfTheClock = wallet.theFirstCollectionOfTheFuel = true;
    wallet.livesCount = wallet.maxLivesCount = lives;
    wallet.tokensCount = tokens;
    LevelProgress::Stored progress;
    // With level 3 of 60, indices 0 to 2 become true and the other 57 false; level 0 leaves every
    // entry false.
    for (int i = 0; i < levelCount; ++i) progress.statusLevelComply.push_back(i < level);
    // A failed wallet write skips the progress file.
    return WriteFile(dataDir + PlayerWallet::fileName, RecordToJson(wallet)) &&
           WriteFile(dataDir + LevelProgress::fileName, RecordToJson(progress));
}

}  // namespace mr
