#pragma once
// Shows a text only while its rectangle stays clear of the shown neighbours in its row
// (on a narrow screen a header has no room for its title beside the wallet and the hearts).
#include <vector>

#include "engine/scene/Behaviour.h"

namespace mr {

class UIText;

class ClearOfNeighbours : public Cloneable<ClearOfNeighbours, Behaviour> {
public:
    UIText* text = nullptr;                 // the text shown or left out, its rectangle fitted to it
    std::vector<GameObject*> neighbours;    // what it must not be drawn over, when shown

protected:
    void LateUpdate() override;             // follows the screen's size and the neighbours every frame

private:
    bool Crowded() const;
};

}  // namespace mr
