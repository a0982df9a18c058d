/*
 * Carries out what follows the end of a run: rewards and progress after a win, a restart or the
 * game-over panel after a loss. Level statuses arrive over the event bus at LevelStatus, which
 * picks one handler per ending. A win pays out and saves first, then the EndLevel coroutine counts
 * the figures on screen and schedules the buttons. The losing endings store the car's fuel, end
 * the level and choose a button group. Later steps are started by name through Invoke, so they
 * depend on RegisterOperations.
 */
#include "play/LevelComply.h"

#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "level/LevelManager.h"
#include "menus/ScreenManager.h"
#include "engine/Animator.h"
#include "engine/UIText.h"
#include "menus/ScreenNumbers.h"
#include "play/CameraController.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "save/DataManager.h"
#include "save/LevelStatusManager.h"
#include "save/SavedData.h"

namespace mr {

namespace {
constexpr float kLossCueDelay = 0.6f;   // seconds from the game-over panel to the loss cue

// Fires a trigger on an animator that may be missing.
void Trigger(Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}
// Sets a text that may be missing.
void Show(UIText* text, const std::string& value) {
    if (text) text->text = value;
}
// Switches an object that may be missing.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// The loading transition of the screen navigation.
void TriggerLoad() {
    if (ScreenManager::instance) Trigger(ScreenManager::instance->screenLoad, "Load");
}
}  // namespace

// Invoke below looks up PassiveTexts, OpenButtons and LossCue by these strings; a changed name has
// to change in both places.
void LevelComply::RegisterOperations() {
    Register("StartNextLevel", &LevelComply::StartNextLevel);
    Register("MainMenu", &LevelComply::MainMenu);
    Register("LoadScreenMenuLevels", &LevelComply::LoadScreenMenuLevels);
    Register("OpenButtons", &LevelComply::OpenButtons);
    Register("PassiveTexts", &LevelComply::PassiveTexts);
    Register("LossCue", &LevelComply::LossCue);
}

void LevelComply::StartLevel() {
    EventManager& bus = *EventManager::instance;
    bus.CheckCountTime(false);
    // Removing before adding keeps a single subscription however often a level starts; a second
    // one would run each ending twice, paying a win's reward again.
    bus.StatusLeveEvent.Unsubscribe(this, &LevelComply::LevelStatus);
    bus.StatusLeveEvent.Subscribe(this, &LevelComply::LevelStatus);
    bus.NotEnoughTimeEvent.Unsubscribe(this, &LevelComply::CheckStartClockSound);
    bus.NotEnoughTimeEvent.Subscribe(this, &LevelComply::CheckStartClockSound);
}

void LevelComply::CheckStartClockSound(bool start) {
    if (start && SoundManager::instance && SoundManager::instance->notEnoughTime)
        SoundManager::instance->notEnoughTime->Play();
}

// Statuses such as process and pause end nothing and fall through to the default.
void LevelComply::LevelStatus(StatusCurrentLevel status) {
    switch (status) {
        case StatusCurrentLevel::win: Win(); break;
        case StatusCurrentLevel::nullTime: NullTime(); break;
        case StatusCurrentLevel::collsionEmemy: CollisionEnemy(); break;
        case StatusCurrentLevel::nullFuel: NullFuel(); break;
        default: break;
    }
}

void LevelComply::Win() {
    LevelManager& level = *LevelManager::instance;
    // 45 points make about 20.45 tokens, of which the whole 20 are added to the balance. The
    // fraction stays in rewardTokens, which the on-screen count uses as its goal.
    rewardTokens = float(level.countPoints) / 2.2f;
    // Added as long long, so that a balance near the int limit cannot overflow before Saturated
    // gets the sum.
    SavedData::instance->tokensCount = SavedData::Saturated((long long)SavedData::instance->tokensCount + int(rewardTokens));
    // The balance is stored before the animation starts, so the payout does not depend on the
    // count being watched to its end.
    SavedData::instance->Saved();
    if (CameraController::instance) CameraController::instance->SetEnabled(false);
    SaveCarFuel();
    SetShown(points, true);
    SetShown(tokens, true);
    Show(pointsCount, "");
    Show(tokensCount, "");
    if (LevelStatusManager* progress = LevelStatusManager::instance) {
        auto& done = progress->statusLevelComply;
        // The index is checked against the list, and a level already marked is not saved again.
        if (level.currentLevel >= 0 && level.currentLevel < int(done.size()) && !done[size_t(level.currentLevel)]) {
            done[size_t(level.currentLevel)] = true;
            progress->Saved();
        }
    }
    Trigger(animator, "Open");
    if (sounds) sounds->PlayCue(SoundManager::Cue::Win);
    StartCoroutine(EndLevel());
}

void LevelComply::NullTime() {
    // Fuel is stored before the level's EndLevel runs, here and in the other losing endings, so
    // the record gets the amount the run finished with.
    SaveCarFuel();
    LevelManager::instance->EndLevel();
    OpenGameOver(GameManager::instance->ButtonsMoreNullLives);
}

void LevelComply::CollisionEnemy() {
    // Taken off first, so that a status raised by EndLevel or by the restart does not come back
    // into this handler; StartLevel of this class subscribes it again.
    EventManager::instance->StatusLeveEvent.Unsubscribe(this, &LevelComply::LevelStatus);
    LevelManager& level = *LevelManager::instance;
    level.countPoints = 0;
    SaveCarFuel();
    if (JoystickHelper::instance) JoystickHelper::instance->movementStatus = false;
    level.EndLevel();
    // With lives left the level restarts at once behind the loading transition and no panel opens.
    // The lives are only read here; this class takes none off.
    if (SavedData::instance->livesCount != 0) {
        TriggerLoad();
        level.StartLevel();
        return;
    }
    OpenGameOver(GameManager::instance->ButtonsNullLives);
}

void LevelComply::NullFuel() {
    SaveCarFuel();
    if (JoystickHelper::instance) JoystickHelper::instance->movementStatus = false;
    LevelManager::instance->EndLevel();
    OpenGameOver(GameManager::instance->ButtonsNullFuelCount);
}

void LevelComply::SaveCarFuel() {
    DataManager* records = DataManager::instance;
    // No car chosen, or an index outside the list, leaves the records untouched.
    if (!records || records->currentCar < 0 || records->currentCar >= int(records->cars.size())) return;
    records->cars[size_t(records->currentCar)].fuelCount = LevelManager::instance->fuelCount;
    records->Saved();
}

void LevelComply::OpenGameOver(GameObject* shown) {
    GameManager& game = *GameManager::instance;
    // The other two groups are switched off as well, so buttons from an earlier loss do not stay
    // beside the new ones.
    for (GameObject* group : {game.ButtonsMoreNullLives, game.ButtonsNullLives, game.ButtonsNullFuelCount})
        SetShown(group, group == shown);
    Trigger(game.gameOverPanel, "Open");
    // After what ended the run has been heard (the crash, the last beeps of the clock).
    Invoke("LossCue", kLossCueDelay);
}

void LevelComply::LossCue() {
    if (sounds) sounds->PlayCue(SoundManager::Cue::Loss);
}

// Counts the points down by 10 and the tokens up by 5 each pass, after a second's wait. The
// figures are local copies for display; the balance was already changed in Win.
Routine LevelComply::EndLevel() {
    co_await WaitSeconds(1);
    int _countpoints = LevelManager::instance->countPoints;
    float _countTokens = 0;
    while (true) {
        co_await WaitSeconds(0.01f);
        if (_countpoints > 0) {
            _countpoints -= 10;
            Show(pointsCount, std::to_string(_countpoints));
        }
        if (_countTokens < rewardTokens) {
            _countTokens += 5;
            Show(tokensCount, std::to_string(std::lround(_countTokens)));
            continue;
        }
        // The token count decides when the loop ends, so points may be left over: 450 points make
        // about 204.5 tokens, reached in 41 passes, and the next pass still has 30 points, set to
        // 0 here.
        _countpoints = 0;
        Show(pointsCount, "0");
        Show(tokensCount, std::to_string(std::lround(_countTokens)));
        EventManager::instance->CheckCountTokens(SavedData::instance->tokensCount, 0);
        // The buttons come first, half a second from now, and the figures disappear a second after
        // them, although they are queued the other way round.
        Invoke("PassiveTexts", 1.5f);
        Invoke("OpenButtons", 0.5f);
        break;
    }
}

void LevelComply::OpenButtons() {
    if (buttons.size() < 2) return;
    const int levels = LevelStatusManager::instance ? int(LevelStatusManager::instance->statusLevelComply.size()) : 0;
    // With 10 levels, index 8 still has a successor and opens the button normally; index 9 gets
    // "NoNextLevel". Without a progress list the count is 0, which also gives "NoNextLevel".
    Trigger(buttons[0], LevelManager::instance->currentLevel < levels - 1 ? "Open" : "NoNextLevel");
    Trigger(buttons[1], "Open");
}

void LevelComply::PassiveTexts() {
    SetShown(points, false);
    SetShown(tokens, false);
}

void LevelComply::StartNextLevel() {
    rewardTokens = 0;
    TriggerLoad();
    for (Animator* button : buttons) Trigger(button, "Close");
    Trigger(animator, "Close");
    LevelManager& level = *LevelManager::instance;
    // Advanced before the screen call, which takes the new index.
    level.currentLevel += 1;
    if (ScreenManager::instance) ScreenManager::instance->ActiveGameLevel(level.currentLevel);
}

void LevelComply::MainMenu() {
    EventManager::instance->StatusLeveEvent.Subscribe(this, &LevelComply::LevelStatus);
    LevelManager::instance->countPoints = 0;
    Trigger(animator, "Close");
    // Leaving for the menu takes two steps: this one closes the panel and sets the flag, and
    // LoadScreenMenuLevels changes the screen later.
    loadMenu = true;
    for (Animator* button : buttons) Trigger(button, "Close");
    rewardTokens = 0;
}

void LevelComply::LoadScreenMenuLevels() {
    // StartNextLevel closes the same panel without setting the flag, so a call here after it does
    // nothing; clearing the flag also makes a repeated call harmless.
    if (!loadMenu) return;
    loadMenu = false;
    if (ScreenManager::instance) ScreenManager::instance->ActiveNewScreen(kLevelSelectScreen);
    TriggerLoad();
    EventManager::instance->StatusLeveEvent.Unsubscribe(this, &LevelComply::LevelStatus);
}

}  // namespace mr
