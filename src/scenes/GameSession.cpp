#include "scenes/GameSession.h"

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "garage/CustomizationManager.h"
#include "level/LevelHelper.h"
#include "level/LevelManager.h"
#include "menus/ScreenManager.h"
#include "play/LevelComply.h"
#include "play/MazeMover.h"

namespace mr {

// Each manager the session has is handed its partners; a scene without one (a test's
// small world) connects the rest.
void GameSession::Connect() const {
    if (events) events->soundManager = sounds;
    if (level) {
        level->cameraController = camera;
        level->joystickHelper = joystick;
        level->poolManager = pools;
    }
    if (outcome) {
        outcome->soundManager = sounds;
        outcome->cameraController = camera;
        outcome->joystickHelper = joystick;
    }
    if (screens) {
        screens->cameraController = camera;
        screens->soundManager = sounds;
        screens->joystickHelper = joystick;
    }
    if (customization) customization->soundManager = sounds;
}

void GameSession::EquipLevel(GameObject& levelObject) const {
    LevelHelper* helper = levelObject.GetComponent<LevelHelper>();
    if (!helper) return;
    if (MazeMover* mover = helper->mazeMover) {
        mover->joystickHelper = joystick;
        mover->soundManager = sounds;
    }
}

}  // namespace mr
