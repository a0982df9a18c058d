/*
 * Compares lives with their maximum every frame, switching the offer only when its state differs.
 */
#include "ads/LifeOffer.h"

#include "save/PlayerWallet.h"

namespace mr {

void LifeOffer::Update() {
    bool shortOfLives = wallet->livesCount < wallet->maxLivesCount;
    if (offer && offer->activeSelf() != shortOfLives) offer->SetActive(shortOfLives);
}

}  // namespace mr
