/*
 * Wires the managers of the main scene to one another, so that none of them has to look up its
 * partners. Connect runs once after everything is built and goes through the managers that exist;
 * EquipLevel does the same for the parts of a single level object. Partners are handed over either
 * as plain pointers or as callbacks, the latter where a save keeper or LevelEnd should not know
 * the manager it reaches. Pointers are copied at the moment of the call, so a session field
 * changed afterwards does not reach parts already wired. Nothing here takes ownership.
 */
#include "scenes/GameSession.h"

#include "level/CarModelParts.h"
#include "ads/AdManager.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "garage/CarGarageHelper.h"
#include "garage/CurrentCarIndexInMenu.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageManager.h"
#include "play/LevelGate.h"
#include "play/BridgeDeck.h"
#include "play/OneWayRoad.h"
#include "play/SmokePuffs.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "menus/EmptyTankQuestion.h"
#include "menus/LevelButton.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "menus/SelectedLevelManager.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelEnd.h"
#include "play/MazeMover.h"
#include "play/Player.h"
#include "play/Tutorial.h"
#include "save/CarRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"

namespace mr {

// Each manager the session has is handed its partners; a scene without one (a test's
// small world) connects the rest.
void GameSession::Connect() const {
    if (wallet) ConnectWallet(*wallet);
    if (cars) ConnectCarRecords(*cars);
    if (progress) ConnectProgress(*progress);
    // The run's levelEnd is not among these fields, because GamePanels sets it while building the
    // win panel.
    if (level) {
        level->cameraController = camera;
        level->joystickHelper = joystick;
        level->poolManager = pools;
        level->eventManager = events;
        level->soundManager = sounds;
        level->gameManager = game;
        level->wallet = wallet;
        level->carRecords = cars;
    }
    if (outcome) ConnectOutcome(*outcome);
    if (screens) ConnectNavigation(*screens);
    if (ads) ConnectAdverts(*ads);
    if (joystick) joystick->levelManager = level;
    if (game) ConnectGame(*game);
    if (customization) ConnectCustomization(*customization);
    if (garage) ConnectGarage(*garage);
    if (levelSelection) ConnectLevelSelection(*levelSelection);
}

void GameSession::ConnectCustomization(CustomizationManager& shop) const {
    shop.soundManager = sounds;
    shop.eventManager = events;
    shop.wallet = wallet;
    shop.carRecords = cars;
    // The list of helpers must be filled before Connect runs; empty slots in it are skipped.
    for (CarGarageHelper* helper : shop.carGarageHelpers)
        if (helper) helper->customization = &shop;
    if (shop.currentCarIndexInMenu) shop.currentCarIndexInMenu->customization = &shop;
}

void GameSession::ConnectGarage(GarageManager& shown) const {
    shown.customization = customization;
    shown.eventManager = events;
    shown.wallet = wallet;
    shown.carRecords = cars;
    if (ScreenManager* navigation = screens)
        shown.openLevelSelection = [navigation] { navigation->ActiveNewScreen(kLevelSelectScreen); };
}

void GameSession::ConnectLevelSelection(SelectedLevelManager& selection) const {
    selection.eventManager = events;
    selection.progress = progress;
    selection.wallet = wallet;
    // The question is optional and sits on the same object as the level selection. When it is
    // absent, the buttons below receive null as their tankQuestion.
    EmptyTankQuestion* question = selection.gameObject->GetComponent<EmptyTankQuestion>();
    if (question) {
        question->cars = cars;
        question->screens = screens;
    }
    for (GameObject* button : selection.currentNumberTextLevels) {
        // An entry may be null or may lack a LevelButton; either is passed over, so one incomplete
        // button does not stop the rest from being wired.
        LevelButton* press = button ? button->GetComponent<LevelButton>() : nullptr;
        if (!press) continue;
        press->wallet = wallet;
        press->progress = progress;
        press->levelManager = level;
        press->gameManager = game;
        press->screenManager = screens;
        press->notice = screens ? screens->levelNotice : nullptr;
        press->soundManager = sounds;
        press->tankQuestion = question;
    }
}

void GameSession::ConnectWallet(PlayerWallet& kept) const {
    EventManager* bus = events;
    CustomizationManager* shop = customization;
    if (bus) {
        // The bus wants the price of the chosen items along with the token count. The price is
        // read at the moment of the call, so it follows the current choice, and it is 0 in a scene
        // without a shop.
        kept.tokensShown = [bus, shop](int tokens) { bus->CheckCountTokens(tokens, shop ? shop->countBuyItems : 0); };
        kept.livesChanged = [bus](char kind, int lives) { bus->CheckCountLivesEvent.Raise(kind, lives); };
    }
    GameManager* run = game;
    // Starts the level screen's manager first and the level selection second. The selection is
    // looked up through the manager when the callback runs, so it does not matter that ConnectGame
    // fills that field only later in Connect.
    if (run) kept.started = [run] {
        run->StartGame();
        if (run->selectedLevelManager) run->selectedLevelManager->StartGame();
    };
}

// Lets the car records act on the garage without knowing its classes. Without a customization
// manager the garage hooks stay as they were. The plates pointer refers to the shop's own member,
// so the shop must live as long as the records use it.
void GameSession::ConnectCarRecords(CarRecords& kept) const {
    CustomizationManager* shop = customization;
    if (!shop) return;
    kept.garage.plates = &shop->licensePlate;
    kept.garage.dressCar = [shop](size_t car, const CarRecord& record) {
        // The record index may exceed the cars built: with 3 cars, index 3 is ignored, as is an
        // empty slot.
        if (car < shop->cars.size() && shop->cars[car])
            shop->cars[car]->Dress(record.currentColor, record.Spoiler, record.darkenedWindow);
    };
    kept.garage.choicesFrom = [shop](int plate, int horn) {
        shop->currentIndexLicensePlate = plate;
        shop->currentIndexHorn = horn;
    };
}

// Passes changes in the saved progress on to the level buttons. Without a level selection there is
// nothing to show them on, and both callbacks stay unset.
void GameSession::ConnectProgress(LevelProgress& kept) const {
    SelectedLevelManager* shown = levelSelection;
    if (!shown) return;
    kept.levelCompleteShown = [shown](int index) { shown->StatusButtons(index); };
    kept.relocked = [shown] { shown->Relock(); };
}

void GameSession::ConnectGame(GameManager& run) const {
    run.eventManager = events;
    run.levelManager = level;
    run.wallet = wallet;
    run.selectedLevelManager = levelSelection;
    // Passed as a function and not as a number, because the sum changes with each choice the
    // player makes in the shop.
    if (CustomizationManager* shop = customization)
        run.customizationPrice = [shop] { return shop->countBuyItems; };
    if (Tutorial* hint = run.tutorial) {
        hint->levelManager = level;
        hint->eventManager = events;
    }
}

void GameSession::ConnectNavigation(ScreenManager& navigation) const {
    navigation.cameraController = camera;
    navigation.soundManager = sounds;
    navigation.joystickHelper = joystick;
    navigation.levelManager = level;
    navigation.gameManager = game;
    navigation.eventManager = events;
    navigation.wallet = wallet;
    navigation.carRecords = cars;
    navigation.levelSelection = levelSelection;
    // Opening the level selection sets the advert counter back to 0.
    if (AdManager* adverts = ads) navigation.levelSelectionOpened = [adverts] { adverts->countAd = 0; };
    // The garage is optional: its screen and both callbacks are set together or not at all.
    if (GarageManager* shown = garage) {
        navigation.garage.screen = garageScreen;
        navigation.garage.open = [shown] { shown->OpenGarage(); };
        navigation.garage.shown = [shown] { shown->StartSmoothMove(); };
    }
}

void GameSession::ConnectAdverts(AdManager& adverts) const {
    adverts.garageManager = garage;
    adverts.customization = customization;
    adverts.eventManager = events;
    adverts.levelManager = level;
    adverts.gameManager = game;
    adverts.wallet = wallet;
    adverts.carRecords = cars;
    // Copied from the screen manager here, so its screenLoad must be assigned before Connect is
    // called.
    adverts.screenLoad = screens ? screens->screenLoad : nullptr;
}

void GameSession::ConnectOutcome(LevelEnd& end) const {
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
    // Set even when there are no adverts, in which case the call does nothing, so LevelEnd can
    // call it without a check.
    end.showInterstitial = [adverts] {
        if (adverts) adverts->ShowInterAd();
    };
    // A level on its own (no screens around it) ends where it stands.
    if (!screens) {
        // Empty functions instead of unset ones: LevelEnd can call all three ways on, and nothing
        // happens.
        end.navigation = {[] {}, [](int) {}, [] {}};
        return;
    }
    ScreenManager* navigation = screens;
    end.navigation.showLoading = [navigation] {
        // Checked when the callback runs, not when it is made, so a loading animator assigned
        // later still works and a missing one is skipped.
        if (navigation->screenLoad) navigation->screenLoad->SetTrigger("Load");
    };
    end.navigation.playLevel = [navigation](int index) { navigation->ActiveGameLevel(index); };
    end.navigation.openLevelSelection = [navigation] { navigation->ActiveNewScreen(kLevelSelectScreen); };
}

// Must be called for each level object, since its parts are not managers and Connect does not
// touch them. An object without a LevelHelper is left alone, and each part the helper lacks is
// skipped. Inside this method `level` means the LevelManager field, not the object passed in.
void GameSession::EquipLevel(GameObject& levelObject) const {
    LevelHelper* helper = levelObject.GetComponent<LevelHelper>();
    if (!helper) return;
    if (LevelGate* gate = helper->gate) {
        // Gate, one-way road, smoke and bridges all get the records and the hint panel; the
        // tutorial is null when the session has no GameManager.
        gate->records = records;
        gate->levelManager = level;
        gate->tutorial = game ? game->tutorial : nullptr;
    }
    if (OneWayRoad* oneWay = helper->oneWay) {
        oneWay->records = records;
        oneWay->tutorial = game ? game->tutorial : nullptr;
    }
    if (SmokePuffs* smoke = helper->smoke) {
        smoke->records = records;
        smoke->tutorial = game ? game->tutorial : nullptr;
        smoke->eventManager = events;
    }
    if (BridgeDeck* bridges = helper->bridges) {
        bridges->records = records;
        bridges->tutorial = game ? game->tutorial : nullptr;
    }
    if (MazeMover* mover = helper->mazeMover) {
        mover->joystickHelper = joystick;
        mover->soundManager = sounds;
        mover->levelManager = level;
    }
    for (EnemyMotion* enemy : helper->enemyMotions)
        if (enemy) enemy->eventManager = events;
    // The player component is sought on the helper's car object; a level without a car, or a car
    // without Player, is still equipped in its other parts.
    if (Player* player = helper->carPlayer ? helper->carPlayer->GetComponent<Player>() : nullptr) {
        player->soundManager = sounds;
        player->levelManager = level;
        player->levelEnd = outcome;
        player->gameManager = game;
        player->wallet = wallet;
        player->playerSettings = settings;
    }
}

}  // namespace mr
