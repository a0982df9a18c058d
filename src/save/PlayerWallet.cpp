/*
 * Loads the wallet or writes its first file, then announces the balance and the lives through
 * callbacks. Changes of lives go through ChangeLives, which saves before it tells the listeners.
 */
#include "save/PlayerWallet.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "save/RecordFields.h"

namespace mr {

PlayerWallet::PlayerWallet() : SaveKeeper(fileName, {"livesCount", "tokensCount"}) {}

// The wide parameter lets a sum beyond the int range arrive intact and be limited before it is
// narrowed.
int PlayerWallet::Saturated(long long tokens) { return int(std::clamp<long long>(tokens, 0, maxTokens)); }

Json PlayerWallet::ToJson() const { return RecordToJson(static_cast<const WalletRecord&>(*this)); }

void PlayerWallet::ChangeLives(char kind, int count) {
    if (kind == '+') livesCount += count;
    else if (kind == '-') livesCount -= count;
    Saved();
    Trace::Emit("lives", {{"value", livesCount}});
    livesChanged(kind, livesCount);
}

void PlayerWallet::Start() {
    // Copied before the file is opened, since Take overwrites the record that WriteFirstRun later
    // restores.
    firstRun = *this;
    if (OpenFile())
        tokensShown(tokensCount);
    else
        Saved();
    started();
    // The blank kind leaves the count alone, but still saves and announces it.
    ChangeLives(' ', livesCount);
}

bool PlayerWallet::Take(const Json& file, SaveRepair& repair) {
    WalletRecord read;
    if (!RecordFromJson(file, read)) return false;
    read.BringIntoRange(repair, maxLivesCount);
    static_cast<WalletRecord&>(*this) = read;
    return true;
}

void PlayerWallet::WriteFirstRun() {
    static_cast<WalletRecord&>(*this) = firstRun;
    Saved();
    tokensShown(tokensCount);
    ChangeLives(' ', livesCount);
}

}  // namespace mr
