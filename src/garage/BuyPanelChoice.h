#pragma once
// The buy panel's buttons follow what it asks: "Yes" and "No" to a purchase the
// player can pay, one "OK" that closes it when it says "Not enough tokens". Under
// the question, what is bought and its price, then the balance or what is missing.
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class PlayerWallet;
class RectTransform;
class UIText;

class BuyPanelChoice : public Cloneable<BuyPanelChoice, Behaviour> {
public:
    static constexpr float kCloseX = 190;   // the close button's place beside "Yes"

    UIText* description = nullptr;          // what the panel says
    GameObject* confirm = nullptr;          // "Yes"
    RectTransform* close = nullptr;         // "No", or "OK" alone in the middle
    UIText* closeCaption = nullptr;         // its caption
    UIText* priceLine = nullptr;            // what is bought and for how much
    UIText* shortfall = nullptr;            // the balance, or the tokens missing under a refusal
    const PlayerWallet* wallet = nullptr;   // the balance
    std::function<int()> price;             // what the purchase in the panel costs
    std::function<std::string()> goods;     // what it buys ("Sedan")
    Color balanceColor = Color::White();    // the shortfall line's colour for the balance
    Color missingColor = Color::White();    // and for what is missing

protected:
    void LateUpdate() override;             // one button or two, after what the panel says this frame
};

}  // namespace mr
