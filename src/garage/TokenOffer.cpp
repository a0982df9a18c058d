/*
 * Compares the offer's current price with the wallet's balance and shows the outcome. Missing and
 * Block are asked afresh by both Refused and LateUpdate, so a tap and the picture follow the same
 * two tests. Refused leaves its answer in told, and LateUpdate shows it until toldUntil passes.
 */
#include "garage/TokenOffer.h"

#include "core/SoundManager.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "save/PlayerWallet.h"

namespace mr {

int TokenOffer::Missing() const {
    const int cost = price ? price() : 0;
    if (cost <= 0 || !wallet || wallet->tokensCount >= cost) return 0;
    return cost - wallet->tokensCount;
}

std::string TokenOffer::Block() const { return blocked ? blocked() : ""; }

// A block reason wins over a shortage: with price 50 and balance 30 the line reads "20 more tokens
// needed" only when Block is empty.
bool TokenOffer::Refused() {
    const std::string reason = Block();
    const int missing = Missing();
    if (reason.empty() && missing == 0) return false;
    told = reason.empty() ? std::to_string(missing) + " more tokens needed" : reason;
    toldUntil = Time::realtimeSinceStartup + kToldSeconds;
    if (sounds) sounds->PlayCue(SoundManager::Cue::Refused);
    return true;
}

void TokenOffer::LateUpdate() {
    if (body) body->color = Missing() == 0 && Block().empty() ? usable : unavailable;
    if (!balance || !wallet) return;
    balance->text = Time::realtimeSinceStartup < toldUntil
                        ? told
                        : "You have " + std::to_string(wallet->tokensCount) + " tokens";
}

}  // namespace mr
