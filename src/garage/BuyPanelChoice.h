#pragma once
// The buy panel's buttons follow what it asks: "Yes" and "No" to a purchase the
// player can pay, one "OK" that closes it when it says "Not enough tokens", with
// how many tokens are missing.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace mr {

class RectTransform;
class UIText;

class BuyPanelChoice : public Cloneable<BuyPanelChoice, Behaviour> {
public:
    static constexpr float kCloseX = 190;   // the close button's place beside "Yes"

    UIText* description = nullptr;          // what the panel says
    GameObject* confirm = nullptr;          // "Yes"
    RectTransform* close = nullptr;         // "No", or "OK" alone in the middle
    UIText* closeCaption = nullptr;         // its caption
    UIText* shortfall = nullptr;            // the tokens missing, under a refusal
    std::function<int()> missing;           // how many tokens the purchase in the panel lacks

protected:
    void LateUpdate() override;             // one button or two, after what the panel says this frame
};

}  // namespace mr
