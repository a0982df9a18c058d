/*
 * Brings a loaded wallet's numbers into range, capacity before lives, because lives are clamped to
 * the capacity.
 */
#include "save/WalletRecord.h"

#include <algorithm>

namespace mr {

void WalletRecord::BringIntoRange(SaveRepair& repair, int configuredMaxLives) {
    repair.Clamp("tokensCount", tokensCount, 0, maxTokens);
    repair.WithinOr("maxLivesCount", maxLivesCount, 1, maxLivesLimit, std::clamp(configuredMaxLives, 1, maxLivesLimit));
    // A stored capacity of 9 with 3 configured has become 3 by now, so 5 lives become 3.
    repair.Clamp("livesCount", livesCount, 0, maxLivesCount);
}

}  // namespace mr
