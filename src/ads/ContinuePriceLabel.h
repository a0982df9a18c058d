#pragma once
// The continue-for-tokens offer: its caption (the seconds it gives and the price of
// the next continue, or that none is left), the player's balance beside it, a look
// that says when it cannot be paid, and the tokens missing told on a refused tap.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class AdManager;
class PlayerWallet;
class SoundManager;
class UIImage;
class UIText;

class ContinuePriceLabel : public Cloneable<ContinuePriceLabel, Behaviour> {
public:
    static constexpr float kToldSeconds = 2.5f;   // how long a refused tap's answer stays (real time)

    UIText* caption = nullptr;          // the button's caption
    UIText* balance = nullptr;          // the line beside it: the balance, or what a refused tap lacked
    UIImage* body = nullptr;            // the button's picture, greyed while the offer cannot be taken
    Color usable = Color::White();      // the picture's colour while it can
    AdManager* adManager = nullptr;     // counts the continues and knows their prices
    PlayerWallet* wallet = nullptr;        // the balance
    SoundManager* sounds = nullptr;     // the refused buzz (none: silent)

    // The button's action: the continue when the player can pay, else the answer of what is missing.
    void Press();
    // The tokens the next continue lacks (0 when it can be paid or none is left).
    int Missing() const;

protected:
    void LateUpdate() override;  // follows the continue counter and the balance

private:
    std::string told;            // a refused tap's answer, shown for a while
    double toldUntil = 0;        // real time until which it shows
};

}  // namespace mr
