#pragma once
// An offer that costs tokens: its picture greys while the balance falls short, a line
// beside it shows the balance, and a refused tap is told what it lacks (or why the
// offer cannot be taken now).
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class PlayerWallet;
class SoundManager;
class UIImage;
class UIText;

class TokenOffer : public Cloneable<TokenOffer, Behaviour> {
public:
    static constexpr float kToldSeconds = 2.5f;          // how long a refused tap's answer stays (real time)

    std::function<int()> price;                          // what the offer costs now (0 or less: nothing to pay)
    std::function<std::string()> blocked;                // why it cannot be taken now whatever the balance ("": it can)
    const PlayerWallet* wallet = nullptr;                // the balance
    UIImage* body = nullptr;                             // the offer's picture
    Color usable = Color::White();                       // its colour while the balance covers the price
    Color unavailable{0.42f, 0.45f, 0.48f, 1};           // its colour while it does not
    UIText* balance = nullptr;                           // the line beside it (none: no line)
    SoundManager* sounds = nullptr;                      // the refused buzz (none: silent)

    // The tokens the balance lacks for the price (0 when it covers it).
    int Missing() const;
    // When the offer is blocked or the balance falls short: tells why on the line, buzzes and returns true.
    bool Refused();

protected:
    void LateUpdate() override;                          // follows the price and the balance

private:
    // Why the offer is blocked now ("" when it is not).
    std::string Block() const;

    std::string told;                                    // a refused tap's answer
    double toldUntil = 0;                                // real time until which it shows
};

}  // namespace mr
