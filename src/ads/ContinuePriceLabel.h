#pragma once
// The caption of the continue-for-tokens button: the seconds it gives and the
// price of the next continue, or that none is left.
#include "engine/Behaviour.h"

namespace mr {

class AdManager;
class UIText;

class ContinuePriceLabel : public Cloneable<ContinuePriceLabel, Behaviour> {
public:
    UIText* caption = nullptr;   // the button's caption
    AdManager* adManager = nullptr;   // counts the continues and knows their prices

protected:
    void LateUpdate() override;  // follows the advertisement manager's continue counter
};

}  // namespace mr
