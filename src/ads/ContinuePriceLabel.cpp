/*
 * Rebuilds the texts and the button's tint late in each frame from the ad manager's price and the
 * wallet's tokens, so a purchase needs no notice to this label. Press and LateUpdate both rely on
 * Missing, which keeps the grey look and the refusal in agreement. A refused tap leaves its answer
 * and an end time for LateUpdate to show.
 */
#include "ads/ContinuePriceLabel.h"

#include "ads/AdManager.h"
#include "core/SoundManager.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {
const Color kUnavailable{0.42f, 0.45f, 0.48f, 1};   // an offer that cannot be paid: grey
}  // namespace

int ContinuePriceLabel::Missing() const {
    const AdManager* a = adManager;
    const PlayerWallet* w = wallet;
    const int price = a ? a->NextContinuePrice() : -1;
    // With a price of 10 and 7 tokens the result is 3. A negative price also gives 0, so callers
    // test the price themselves.
    if (price < 0 || !w || w->tokensCount >= price) return 0;
    return price - w->tokensCount;
}

void ContinuePriceLabel::Press() {
    AdManager* a = adManager;
    if (!a) return;
    if (const int missing = Missing(); missing > 0 || a->NextContinuePrice() < 0) {
        told = a->NextContinuePrice() < 0 ? "No continue left" : std::to_string(missing) + " more tokens needed";
        toldUntil = Time::realtimeSinceStartup + kToldSeconds;
        if (sounds) sounds->PlayCue(SoundManager::Cue::Refused);
        return;
    }
    a->BuyContinueGame();
}

void ContinuePriceLabel::LateUpdate() {
    const AdManager* a = adManager;
    const PlayerWallet* w = wallet;
    if (!caption || !a) return;
    const int price = a->NextContinuePrice();
    caption->text = price < 0 ? "No continue left" : "+7 s for " + std::to_string(price);
    if (body) body->color = price >= 0 && Missing() == 0 ? usable : kUnavailable;
    if (!balance || !w) return;
    balance->text = Time::realtimeSinceStartup < toldUntil ? told : "You have " + std::to_string(w->tokensCount) + " tokens";
}

}  // namespace mr
