/*
 * Carries a screen change through in stages that share nextScreen. ActiveNewScreen stores the
 * requested number there, prepares that screen and triggers the loading transition; the
 * transition's steps ShowNextScreen, TimeStartLevel and EndStartLevel, in that order, read it back
 * to decide what to do. For a level, ActiveGameLevel must have set levelHelper before
 * TimeStartLevel runs, because the car, its start position and its movers are taken from there.
 */
#include "menus/ScreenManager.h"

#include "level/CarModelParts.h"
#include "core/EventManager.h"
#include "core/LevelChapter.h"
#include "core/SoundManager.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "menus/NoticeText.h"
#include "menus/ScreenNumbers.h"
#include "menus/SelectedLevelManager.h"
#include "play/CameraController.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "engine/ui/UIImage.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {
// Only requests for the level and for the plain menus set a speed; the garage and the level
// selection run at whichever was set last.
constexpr float kLevelTransitionSpeed = 0.7f;
constexpr float kMenuTransitionSpeed = 1.3f;
const Vec3 kMenuCameraPosition{0, 0, -100};

// Clears the items and wall props of the last level.
void ClearLevelLeftovers(LevelManager& level) {
    level.ClearWallPropsInScene();
    level.ClearItems();
}
}  // namespace

AudioSource* ScreenManager::SoundClip(int index) const {
    // Only the upper end is checked, so index must be 0 or more. Callers test the result for
    // nullptr.
    if (int(soundManager->clips.size()) <= index) return nullptr;
    return soundManager->clips[size_t(index)];
}

void ScreenManager::ActiveNewScreen(int _screenNumber) {
    // Stored first because the later steps know the request only from here; a second request made
    // before the swap replaces the first.
    nextScreen = _screenNumber;
    AudioSource* carSound = SoundClip(0);
    if (_screenNumber == kGarageScreen) {
        garage.open();
    } else if (_screenNumber == kGameLevelScreen) {
        if (screenLoad) screenLoad->speed = kLevelTransitionSpeed;
        if (carSound) carSound->Play();
    } else {
        if (_screenNumber == kLevelSelectScreen) {
            levelSelectionOpened();
            if (SelectedLevelManager* selection = levelSelection) {
                // The search has to come before the colouring, which is given the lastFinishLevel
                // it updates.
                selection->CheckLastFinishLevel();
                selection->StatusButtons(selection->lastFinishLevel);
            }
            ClearLevelLeftovers(*levelManager);
            wallet->ChangeLives(' ', 0);
        } else {
            ClearLevelLeftovers(*levelManager);
            if (screenLoad) screenLoad->speed = kMenuTransitionSpeed;
        }
        // The garage branch does not pass here; for the garage the car sound is stopped by
        // SwapSounds at the swap.
        if (carSound && carSound->isPlaying()) carSound->Stop();
    }
    // Triggered last, so the transition starts with the speed and the screen already prepared.
    if (screenLoad) screenLoad->SetTrigger("Load");
}

void ScreenManager::RefuseLevel(int _numberLevel) {
    ActiveNewScreen(kLevelSelectScreen);
    // The index counts from 0 and the message from 1: index 4 is reported as "Level 5".
    if (levelNotice) levelNotice->Show("Level " + std::to_string(_numberLevel + 1) + " could not be loaded");
}

void ScreenManager::ActiveGameLevel(int _numberLevel) {
    LevelManager* levels = levelManager;
    // An index outside levelsObj skips the preparation; the loop below then matches nothing,
    // switches every level object off and leaves activeLevel and levelHelper as they were.
    if (prepareLevel && _numberLevel >= 0 && _numberLevel < int(levels->levelsObj.size()) &&
        !prepareLevel(_numberLevel)) {
        // Refused before the loop, so the level objects and the active level stay untouched.
        RefuseLevel(_numberLevel);
        return;
    }
    for (int i = 0; i < int(levels->levelsObj.size()); ++i) {
        // The pointer is read after prepareLevel has run, so an object it has just built is found
        // here.
        GameObject* level = levels->levelsObj[size_t(i)];
        if (!level) continue;
        if (i == _numberLevel) {
            level->SetActive(true);
            levels->activeLevel = level;
            levels->levelHelper = level->GetComponent<LevelHelper>();
        } else {
            level->SetActive(false);
        }
    }
}

void ScreenManager::ShowNextScreen() {
    Trace::Emit("screen", {{"value", nextScreen}});
    for (int i = 0; i < int(screens.size()); ++i) {
        GameObject* screen = screens[size_t(i)];
        if (!screen) continue;
        if (i != nextScreen) {
            screen->SetActive(false);
            continue;
        }
        screen->SetActive(true);
        GameObject* garageScreen = garage.screen;
        // Tested after SetActive(true), so a garage requested just now already counts as shown.
        if (garageScreen && garageScreen->activeSelf() && garageScreen->activeInHierarchy()) garage.shown();
        SwapSounds(screen);
    }
}

void ScreenManager::SwapSounds(GameObject* screen) {
    AudioSource* carSound = SoundClip(0);
    // The choice goes by the object's name, not by its screen number: a renamed level screen would
    // get the menu music and lose its camera here.
    if (screen->name == "GameLevel") {
        soundManager->PlayLevelMusic(LevelChapter::Of(levelManager->currentLevel));
        if (carSound) carSound->Play();
        return;
    }
    soundManager->PlayMenuMusic();
    if (carSound) carSound->Stop();
    cameraController->SetEnabled(false);
    cameraController->gameObject->transform.SetPosition(kMenuCameraPosition);
}

void ScreenManager::TimeStartLevel() {
    if (nextScreen != kGameLevelScreen) {
        cameraController->SetEnabled(false);
        return;
    }
    LevelManager* levels = levelManager;
    // Without a level helper there is no car or start position, so no run is started.
    if (!levels->levelHelper) return;
    LevelHelper* helper = levels->levelHelper;
    if (gameManager->gameOverPanel)
        if (auto* image = gameManager->gameOverPanel->gameObject->GetComponent<UIImage>())
            image->raycastTarget = false;
    levels->player = helper->carPlayer;
    if (GameObject* camera = cameraController->gameObject; helper->carPlayer)
        camera->transform.SetPosition(helper->carPlayer->transform.position());
    if (helper->carPlayer) helper->carPlayer->transform.SetPosition(helper->playerStartPos);
    joystickHelper->movementCar = helper->movementCar;
    // The mover's target and the car's newDir both take the start position, so neither carries a
    // value over from an earlier run into StartLevel.
    Vec2 start = helper->playerStartPos.xy();
    if (helper->mazeMover) helper->mazeMover->targetPos = start;
    if (helper->movementCar) helper->movementCar->newDir = start;
    levels->StartLevel();
    gameManager->ContinueGame();
    DressPlayerCar(helper->carModels);
}

void ScreenManager::DressPlayerCar(const std::vector<CarModelParts*>& models) {
    CarRecords& records = *carRecords;
    // With three models and currentCar 1, only model 1 is switched on and currentPlayer becomes 1.
    // A currentCar outside the models switches all of them off and leaves currentPlayer unchanged,
    // so that index is checked against both lists before it is used.
    for (int i = 0; i < int(models.size()); ++i) {
        models[size_t(i)]->gameObject->SetActive(i == records.currentCar);
        if (i == records.currentCar) levelManager->currentPlayer = i;
    }
    int current = levelManager->currentPlayer;
    if (current < 0 || current >= int(models.size()) || current >= int(records.cars.size())) return;
    const CarRecord& record = records.cars[size_t(current)];
    models[size_t(current)]->Dress(record.currentColor, record.Spoiler, record.darkenedWindow);
}

void ScreenManager::EndStartLevel() {
    if (nextScreen == kGameLevelScreen) {
        // TimeStartLevel has already set up the run; the status becomes process only at this last
        // step.
        levelManager->ChangeStatus(StatusCurrentLevel::process);
        return;
    }
    levelManager->EndLevel();
    levelManager->ChangeStatus(StatusCurrentLevel::menu);
}

}  // namespace mr
