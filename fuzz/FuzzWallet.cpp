// Fuzzes the wallet's load of DataTokens.json.
#include "SaveKeeperRun.h"
#include "save/PlayerWallet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::StartKeeperOn<mr::PlayerWallet>(data, size, [](mr::PlayerWallet& wallet) {
        // Set before the scene begins, so the keeper's start runs on a wallet already holding
        // three of three lives.
        wallet.livesCount = 3;
        wallet.maxLivesCount = 3;
    });
    return 0;
}
