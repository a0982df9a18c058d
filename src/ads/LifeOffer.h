#pragma once
// Shows the offer of a life for a video only while lives are below the maximum.
#include "engine/scene/Behaviour.h"

namespace mr {

class PlayerWallet;

class LifeOffer : public Cloneable<LifeOffer, Behaviour> {
public:
    GameObject* offer = nullptr;   // the button that asks for the video
    const PlayerWallet* wallet = nullptr;   // the lives and their capacity

protected:
    void Update() override;        // follows the wallet's lives
};

}  // namespace mr
