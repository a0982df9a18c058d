#pragma once
// The lock drawn on a level button while the button still has its locked look
// (the level selection recolours a button white when it becomes playable).
#include "engine/scene/Behaviour.h"

namespace mr {

class UIImage;

class LockMark : public Cloneable<LockMark, Behaviour> {
public:
    UIImage* buttonImage = nullptr;   // the level button's image
    GameObject* mark = nullptr;       // the lock icon

protected:
    void LateUpdate() override;       // shows the lock while the image is not white
};

}  // namespace mr
