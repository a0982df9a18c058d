#include "scenes/GameSession.h"

#include "ads/AdManager.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "garage/CustomizationManager.h"
#include "level/LevelGate.h"
#include "level/LevelHelper.h"
#include "play/GameManager.h"
#include "level/LevelManager.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "play/LevelComply.h"
#include "play/MazeMover.h"
#include "play/Player.h"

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
    if (outcome) ConnectOutcome(*outcome);
    if (screens) {
        screens->cameraController = camera;
        screens->soundManager = sounds;
        screens->joystickHelper = joystick;
    }
    if (customization) customization->soundManager = sounds;
}

void GameSession::ConnectOutcome(LevelComply& end) const {
    end.soundManager = sounds;
    end.cameraController = camera;
    end.joystickHelper = joystick;
    end.eventManager = events;
    end.levelManager = level;
    end.wallet = wallet;
    end.progress = progress;
    end.carRecords = cars;
    end.gameManager = game;
    AdManager* adverts = ads;
    end.showInterstitial = [adverts] {
        if (adverts) adverts->ShowInterAd();
    };
    // A level on its own (no screens around it) ends where it stands.
    if (!screens) {
        end.navigation = {[] {}, [](int) {}, [] {}};
        return;
    }
    ScreenManager* navigation = screens;
    end.navigation.showLoading = [navigation] {
        if (navigation->screenLoad) navigation->screenLoad->SetTrigger("Load");
    };
    end.navigation.playLevel = [navigation](int index) { navigation->ActiveGameLevel(index); };
    end.navigation.openLevelSelection = [navigation] { navigation->ActiveNewScreen(kLevelSelectScreen); };
}

void GameSession::EquipLevel(GameObject& levelObject) const {
    LevelHelper* helper = levelObject.GetComponent<LevelHelper>();
    if (!helper) return;
    if (LevelGate* gate = helper->gate) {
        gate->records = records;
        gate->tutorial = game ? game->tutorial : nullptr;
    }
    if (MazeMover* mover = helper->mazeMover) {
        mover->joystickHelper = joystick;
        mover->soundManager = sounds;
    }
    if (Player* player = helper->carPlayer ? helper->carPlayer->GetComponent<Player>() : nullptr) {
        player->eventManager = events;
        player->soundManager = sounds;
        player->levelManager = level;
        player->levelComply = outcome;
        player->gameManager = game;
        player->wallet = wallet;
        player->playerSettings = settings;
    }
}

}  // namespace mr
