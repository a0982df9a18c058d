#pragma once
// The marks that tell a level button's state at a glance: the lock while the button still
// has its locked look (the level selection recolours a playable button white), the play
// mark while it is playable and not yet done (a done level shows its stars instead).
#include <functional>

#include "engine/scene/Behaviour.h"

namespace mr {

class UIImage;

class LockMark : public Cloneable<LockMark, Behaviour> {
public:
    UIImage* buttonImage = nullptr;   // the level button's image
    GameObject* mark = nullptr;       // the lock icon
    GameObject* openMark = nullptr;   // the play mark (none: not drawn)
    std::function<bool()> done;       // whether the button's level is complete (none: never)

protected:
    void LateUpdate() override;       // follows the button's colour and the level's completion
};

}  // namespace mr
