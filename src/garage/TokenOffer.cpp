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

bool TokenOffer::Refused() {
    const int missing = Missing();
    if (missing == 0) return false;
    told = std::to_string(missing) + " more tokens needed";
    toldUntil = Time::realtimeSinceStartup + kToldSeconds;
    if (sounds) sounds->PlayCue(SoundManager::Cue::Refused);
    return true;
}

void TokenOffer::LateUpdate() {
    if (body) body->color = Missing() == 0 ? usable : unavailable;
    if (!balance || !wallet) return;
    balance->text = Time::realtimeSinceStartup < toldUntil
                        ? told
                        : "You have " + std::to_string(wallet->tokensCount) + " tokens";
}

}  // namespace mr
