/*
 * Turns the outcome of a run into what follows it. StartLevel attaches the handlers, and
 * LevelStatus then sends a win or one of three losses to its own method. A win pays the wallet,
 * saves, and leaves the count-up to the EndLevel coroutine, which opens the buttons when it is
 * done. A loss saves the fuel, detaches the LevelManager's counters and opens a game-over group,
 * except that a crash with lives left starts the level again. rewardTokens carries the pay from
 * Win to the coroutine, and loadMenu carries the menu request from MainMenu to
 * LoadScreenMenuLevels.
 */
#include "play/LevelEnd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "core/WholeNumber.h"
#include "play/CrashShow.h"
#include "play/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/CameraController.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "save/CarRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"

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
// Seconds with one decimal, as the win panel shows a time.
std::string Seconds(float seconds) {
    // snprintf cuts off what does not fit in the 32 bytes, so a huge value cannot overrun them.
    // 83.26 gives "83.3 s".
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", double(seconds));
    return text;
}
// The win panel's record line: what the win bettered, or its time beside the best.
std::string RecordText(const LevelRecords::Bettered& bettered, const LevelRecords::Best& best, float seconds) {
    // The first match wins, so the order is a ranking: a run that betters both time and stars
    // announces the time alone. The last line is reached when nothing was bettered.
    if (bettered.first) return "Time " + Seconds(seconds);
    if (bettered.seconds) return "New best time! " + Seconds(seconds);
    if (bettered.stars) return "New best! " + std::to_string(best.stars) + " stars";
    if (bettered.points) return "New best! " + std::to_string(best.points) + " points";
    return "Time " + Seconds(seconds) + " - best " + Seconds(best.seconds);
}
}  // namespace

void LevelEnd::StartLevel() {
    EventManager& bus = *eventManager;
    levelManager->WarnTime(false);
    // Each handler is detached before it is attached. A time-out leaves LevelStatus subscribed,
    // and without this the next start would add it a second time.
    bus.LevelStatusEvent.Unsubscribe(this, &LevelEnd::LevelStatus);
    bus.LevelStatusEvent.Subscribe(this, &LevelEnd::LevelStatus);
    bus.NotEnoughTimeEvent.Unsubscribe(this, &LevelEnd::CheckStartClockSound);
    bus.NotEnoughTimeEvent.Subscribe(this, &LevelEnd::CheckStartClockSound);
}

void LevelEnd::CheckStartClockSound(bool start) {
    // WarnTime raises the event with false as well, to reset the warning; that must stay silent.
    if (start && soundManager->notEnoughTime) soundManager->notEnoughTime->Play();
}

void LevelEnd::LevelStatus(StatusCurrentLevel status) {
    // The other statuses, such as start, process and pause, pass through here too and need no
    // action.
    switch (status) {
        case StatusCurrentLevel::win: Win(); break;
        case StatusCurrentLevel::nullTime: NullTime(); break;
        case StatusCurrentLevel::collisionEnemy: CollisionEnemy(); break;
        case StatusCurrentLevel::nullFuel: NullFuel(); break;
        default: break;
    }
}

void LevelEnd::Win() {
    LevelManager& level = *levelManager;
    // The fraction is dropped when the tokens are credited: 100 points give 45.45, so 45 tokens.
    // EndLevel cuts the same field in the same way, which keeps the count-up equal to the payment.
    rewardTokens = float(level.countPoints) / 2.2f;
    // The sum is made in long long, so it cannot overflow an int before Saturated brings it back
    // to the wallet's range.
    wallet->tokensCount = PlayerWallet::Saturated((long long)wallet->tokensCount + int(rewardTokens));
    wallet->Saved();
    // A disabled camera also tells LevelManager::GetWorldTiles to work out new limits from the
    // next level's road.
    cameraController->SetEnabled(false);
    SaveCarFuel();
    SetShown(points, true);
    SetShown(tokens, true);
    // The lines are blanked now because EndLevel fills them a second later; the last win's numbers
    // would show until then.
    Show(pointsCount, "");
    Show(tokensCount, "");
    Show(summary, "");
    auto& done = progress->statusLevelComply;
    // The index is checked against the list, and a level already completed is neither marked nor
    // saved again.
    if (level.currentLevel >= 0 && level.currentLevel < int(done.size()) && !done[size_t(level.currentLevel)]) {
        done[size_t(level.currentLevel)] = true;
        progress->Saved();
    }
    RecordWin(level);
    Trigger(animator, "Open");
    soundManager->PlayCue(SoundManager::Cue::Win);
    StartCoroutine(EndLevel());
}

void LevelEnd::RecordWin(const LevelManager& level) {
    // Stars go by the time left, while the record below keeps the seconds driven.
    const int earned = starRule.StarsFor(level.timeCount);
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->color = int(i) < earned ? litStar : dimStar;
    // Without records the win counts as a first one, so RecordText shows the plain time and never
    // reads the empty best result.
    LevelRecords::Bettered bettered;
    bettered.first = true;
    if (records) bettered = records->RecordWin(level.currentLevel, earned, level.secondsDriven, level.countPoints);
    const LevelRecords::Best best = records ? records->Of(level.currentLevel) : LevelRecords::Best{};
    Show(recordLine, RecordText(bettered, best, level.secondsDriven));
    if (Trace::enabled())
        Trace::Emit("stars", Json{{"level", level.currentLevel + 1},
                                  {"stars", earned},
                                  {"seconds", level.secondsDriven},
                                  {"newBest", bettered.NewBest()}});
}

void LevelEnd::NullTime() {
    SaveCarFuel();
    // Detaches the point, flag and life counters; the outcome handlers stay attached.
    levelManager->EndLevel();
    OpenGameOver(gameManager->ButtonsMoreNullLives);
}

void LevelEnd::CollisionEnemy() {
    // No further status reaches this object until the next StartLevel attaches it again, so one
    // crash is handled once.
    eventManager->LevelStatusEvent.Unsubscribe(this, &LevelEnd::LevelStatus);
    LevelManager& level = *levelManager;
    // A crash forfeits the points of the run.
    level.countPoints = 0;
    SaveCarFuel();
    joystickHelper->movementStatus = false;
    level.EndLevel();
    GameObject* car = level.levelHelper ? level.levelHelper->carPlayer : nullptr;
    // Read once, before the crash is shown, so the restart and the game-over panel below cannot
    // both be chosen.
    const bool livesLeft = wallet->livesCount != 0;
    // The crash shows first; the advertisement and the restart follow it (at once where it is not shown).
    std::function<void()> restart;
    // With no lives left the function stays empty: the crash may still show, but nothing restarts
    // after it.
    if (livesLeft) restart = [this] { RestartAfterCrash(); };
    if (crashShow && car) crashShow->Show(*car, restart);
    else if (restart) restart();
    if (!livesLeft) OpenGameOver(gameManager->ButtonsNullLives);
}

void LevelEnd::RestartAfterCrash() {
    // A pause menu opened while the crash showed closes: the level starts again.
    if (levelManager->statusCurrentLevel == StatusCurrentLevel::pause && gameManager->pauseMenu)
        gameManager->pauseMenu->SetTrigger("Close");
    // Runs before the loading transition and the restart. StartLevel comes last, as it changes the
    // status that the pause check above reads.
    if (showInterstitial) showInterstitial();
    navigation.showLoading();
    levelManager->StartLevel();
}

void LevelEnd::NullFuel() {
    SaveCarFuel();
    joystickHelper->movementStatus = false;
    levelManager->EndLevel();
    OpenGameOver(gameManager->ButtonsNullFuelCount);
}

void LevelEnd::SaveCarFuel() {
    CarRecords& records = *carRecords;
    // With no valid current car there is no record to write, and nothing is saved.
    // LevelManager::StartLevel reads this fuel back for the next run.
    if (records.currentCar < 0 || records.currentCar >= int(records.cars.size())) return;
    records.cars[size_t(records.currentCar)].fuelCount = levelManager->fuelCount;
    records.Saved();
}

void LevelEnd::OpenGameOver(GameObject* shown) {
    // The groups share one panel, so each is switched on or off by comparison with the chosen one;
    // a group left visible by an earlier loss is hidden here.
    GameManager& game = *gameManager;
    for (GameObject* group : {game.ButtonsMoreNullLives, game.ButtonsNullLives, game.ButtonsNullFuelCount})
        SetShown(group, group == shown);
    Trigger(game.gameOverPanel, "Open");
    // After what ended the run has been heard (the crash, the last beeps of the clock).
    Invoke(&LevelEnd::LossCue, kLossCueDelay);
}

void LevelEnd::LossCue() {
    soundManager->PlayCue(SoundManager::Cue::Loss);
}

// The points earned stay in view while the tokens count up in fives to exactly what the wallet received;
// the summary of the run stays with the buttons.
Routine LevelEnd::EndLevel() {
    // Gives the opening panel a second before the numbers appear.
    co_await WaitSeconds(1);
    const int _countpoints = levelManager->countPoints;
    // A local copy fixes the target of the count, as StartNextLevel and MainMenu set rewardTokens
    // back to 0.
    const int credited = int(rewardTokens);
    int _countTokens = 0;
    Show(pointsCount, std::to_string(_countpoints));
    Show(summary, SummaryText(*levelManager));
    while (true) {
        co_await WaitSeconds(0.01f);
        if (_countTokens < credited) {
            // The last step is shortened to land on the target: 47 tokens run 5, 10, up to 45,
            // then 47.
            _countTokens = std::min(_countTokens + 5, credited);
            Show(tokensCount, std::to_string(_countTokens));
            continue;
        }
        // Reached one pass after the target is met. A reward of 0 comes straight here and still
        // shows "0".
        Show(tokensCount, std::to_string(credited));
        // The wallet was credited in Win; the event waits until the count has finished.
        eventManager->CheckCountTokens(wallet->tokensCount, 0);
        Invoke(&LevelEnd::OpenButtons, 0.5f);
        break;
    }
}

std::string LevelEnd::SummaryText(const LevelManager& level) {
    // The time left can end slightly below zero, so it is held at 0 for display. Three of nine
    // flags read "3/9 flags".
    return WholeNumber::Text(std::max(0.f, level.timeCount)) + " s left   " + std::to_string(level.countCollectFlags) +
           "/" + std::to_string(level.maxCountFlagInLevel) + " flags";
}

void LevelEnd::OpenButtons() {
    if (buttons.size() < 2) return;
    const int levels = int(progress->statusLevelComply.size());
    // Indices start at 0: with 10 levels, index 8 still has a next level and index 9 opens
    // "NoNextLevel".
    Trigger(buttons[0], levelManager->currentLevel < levels - 1 ? "Open" : "NoNextLevel");
    Trigger(buttons[1], "Open");
}

void LevelEnd::PassiveTexts() {
    SetShown(points, false);
    SetShown(tokens, false);
}

void LevelEnd::StartNextLevel() {
    rewardTokens = 0;
    navigation.showLoading();
    for (Animator* button : buttons) Trigger(button, "Close");
    Trigger(animator, "Close");
    LevelManager& level = *levelManager;
    // The index moves on before playLevel receives it, so index 3 starts level index 4.
    level.currentLevel += 1;
    navigation.playLevel(level.currentLevel);
}

void LevelEnd::MainMenu() {
    eventManager->LevelStatusEvent.Subscribe(this, &LevelEnd::LevelStatus);
    levelManager->countPoints = 0;
    Trigger(animator, "Close");
    // The menu does not open here; LoadScreenMenuLevels does that when it is called later and
    // finds this flag set.
    loadMenu = true;
    for (Animator* button : buttons) Trigger(button, "Close");
    rewardTokens = 0;
}

void LevelEnd::LoadScreenMenuLevels() {
    if (!loadMenu) return;
    // Cleared before anything else, so a repeated call returns at the check above.
    loadMenu = false;
    navigation.openLevelSelection();
    navigation.showLoading();
    eventManager->LevelStatusEvent.Unsubscribe(this, &LevelEnd::LevelStatus);
}

}  // namespace mr
