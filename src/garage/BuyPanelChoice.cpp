/*
 * Each late update works out the panel's buttons, captions and lines afresh from the description
 * text and the price and balance sources, so nothing here remembers an earlier question.
 */
#include "garage/BuyPanelChoice.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "garage/GarageManager.h"
#include "save/PlayerWallet.h"

namespace mr {

void BuyPanelChoice::LateUpdate() {
    if (!description) return;
    const bool refused = description->text == GarageManager::notEnoughTokensText;
    if (confirm && confirm->activeSelf() == refused) confirm->SetActive(!refused);
    if (close) close->anchoredPosition.x = refused ? 0 : kCloseX;
    if (closeCaption) closeCaption->text = refused ? "OK" : "No";
    const int cost = price ? price() : 0;
    const int balance = wallet ? wallet->tokensCount : 0;
    if (priceLine)
        priceLine->text = cost > 0 ? (goods ? goods() : "It") + " for " + std::to_string(cost) + " tokens" : "";
    if (!shortfall) return;
    // A refusal at cost 500 with a balance of 320 reads "180 more tokens needed"; the second test
    // keeps the difference above zero.
    const bool lacking = refused && cost > balance;
    shortfall->color = lacking ? missingColor : balanceColor;
    if (lacking) shortfall->text = std::to_string(cost - balance) + " more tokens needed";
    else shortfall->text = wallet && cost > 0 ? "You have " + std::to_string(balance) + " tokens" : "";
}

}  // namespace mr
