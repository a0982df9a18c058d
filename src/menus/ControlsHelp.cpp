/*
 * Picks the touch or the keys wording every update from what the scene's pointer router reports.
 */
#include "menus/ControlsHelp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIText.h"

namespace mr {

void ControlsHelp::Update() {
    Scene* scene = gameObject->scene();
    if (!text || !scene) return;
    text->text = scene->pointers().TouchInUse() ? touchHelp : keysHelp;
}

}  // namespace mr
