// Fuzzes the wallet's load of DataTokens.json.
#include "SaveKeeperRun.h"
#include "save/SavedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::StartKeeperOn<mr::SavedData>(data, size, [](mr::SavedData& wallet) {
        // The starting lives are set before the scene begins, so the keeper's own start then loads
        // the file over them.
        wallet.livesCount = 3;
        wallet.maxLivesCount = 3;
    });
    return 0;
}
