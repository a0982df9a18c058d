/*
 * Sorts the car's contacts by name or tag into goal, flag, car part, clock or fuel, and enemy.
 * Pickups share one ending that feeds a pot of points, paid out gradually by a coroutine. An enemy
 * met while a bridge carries the car is remembered, and Update turns it into a crash if the two
 * still overlap once the car is off the deck.
 */
#include "play/Player.h"

#include "core/EventManager.h"
#include "level/ItemCollect.h"
#include "play/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/contacts/Collider2D.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "engine/ui/UIText.h"
#include "play/BridgeDeck.h"
#include "play/GameManager.h"
#include "play/LevelEnd.h"
#include "play/Tutorial.h"
#include "save/PlayerSettings.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {
constexpr int kCrashBuzz = 200;   // milliseconds of vibration on a crash
constexpr int kPickupBuzz = 35;   // milliseconds of vibration on a pickup
}  // namespace

void Player::OnTriggerEnter2D(Collider2D& other) {
    GameObject& o = *other.gameObject;
    TouchGoal(o);
    TouchFlag(o);
    TouchCarPart(o);
    TouchClockOrFuel(o);
    TouchEnemy(other);
}

void Player::TouchGoal(GameObject& other) {
    if (other.name == "EndLevel") levelManager->ChangeStatus(StatusCurrentLevel::win);
}

void Player::TouchFlag(GameObject& other) {
    if (other.tag != "Flag") return;
    ItemCollect* item = Uncollected(other);
    // Null means the object has no ItemCollect or was already collected, so a repeated contact
    // neither counts nor scores twice.
    if (!item) return;
    FirstTimeHint(wallet->theFirstCollectionOfTheFlag,
                  "Keep collecting flags in order to complete the level");
    levelManager->CollectFlags(1);
    const LevelManager& level = *levelManager;
    // Read after CollectFlags has counted this flag: with 3 placed, the third gives 3 >= 3 and the
    // parking cue replaces the flag cue.
    const bool opened = level.countCollectFlags >= level.maxCountFlagInLevel;   // the last flag opens the parking
    PlayCue(opened ? SoundManager::Cue::ParkingOpen : SoundManager::Cue::Flag);
    CollectEffect(*item);
}

void Player::TouchCarPart(GameObject& other) {
    if (other.tag != "Rudder" && other.tag != "RearViewMirror" && other.tag != "Carburetor") return;
    ItemCollect* item = Uncollected(other);
    if (!item) return;
    FirstTimeHint(wallet->theFirstCollectionOfTheItem,
                  "Collect machine parts to get tokens at the end of the level");
    PlayCue(SoundManager::Cue::Pickup);
    CollectEffect(*item);
}

void Player::TouchClockOrFuel(GameObject& other) {
    if (other.tag != "Fuel" && other.tag != "Clock") return;
    ItemCollect* item = Uncollected(other);
    if (!item) return;
    LevelManager& level = *levelManager;
    if (other.tag == "Clock") {
        FirstTimeHint(wallet->theFirstCollectionOfTheClock,
                      "When you collect the clock, you get an additional 5 seconds to play");
        level.timeCount += 5;
        PlayCue(SoundManager::Cue::PickupClock);
    } else {
        FirstTimeHint(wallet->theFirstCollectionOfTheFuel,
                      "You get extra gasoline when you collect a jerry can");
        // Five percent of the tank, capped at full: with a tank of 60 a can adds 3, so 58 becomes
        // 60, not 61.
        level.fuelCount += level.maxFuelCount / 100 * 5;
        if (level.fuelCount > level.maxFuelCount) level.fuelCount = level.maxFuelCount;
        PlayCue(SoundManager::Cue::PickupFuel);
    }
    CollectEffect(*item);
}

void Player::TouchEnemy(Collider2D& other) {
    if (other.gameObject->tag != "Enemy") return;
    LevelManager& level = *levelManager;
    // A crash changes the status, so further enemy contacts after it cost no extra life.
    if (level.statusCurrentLevel != StatusCurrentLevel::process) return;
    if (bridges && bridges->CarriesCar()) {
        // The enter event does not repeat while the overlap lasts, so the enemy is kept for Update
        // to check.
        passingUnder.push_back(&other);
        if (Trace::enabled()) Trace::Emit("bridge_under", Json{{"enemy", other.gameObject->name}});
        return;
    }
    Crash();
}

void Player::Update() {
    if (passingUnder.empty()) return;
    const Collider2D* mine = gameObject->GetComponent<Collider2D>();
    // Only enemies still in play and still overlapping the car count.
    std::erase_if(passingUnder, [mine](Collider2D* enemy) {
        // The alive test must come before any call on the stored pointer, since the enemy may have
        // been destroyed meanwhile.
        return !mine || !Component::IsAlive(enemy) || !enemy->IsActiveAndEnabled() ||
               !Collider2D::Overlap(*mine, *enemy);
    });
    if (passingUnder.empty() || levelManager->statusCurrentLevel != StatusCurrentLevel::process) return;
    if (bridges && bridges->CarriesCar()) return;
    // Emptied before the crash so that the same contact cannot cause a second one if the run
    // continues.
    passingUnder.clear();
    Crash();
}

// Fuel is saved and the life taken before the status change, so handlers told of the crash find
// both done.
void Player::Crash() {
    levelEnd->SaveCarFuel();
    playerSettings->Vibrate(kCrashBuzz);
    PlayCue(SoundManager::Cue::Crash);
    wallet->ChangeLives('-', 1);
    levelManager->ChangeStatus(StatusCurrentLevel::collisionEnemy);
}

void Player::FirstTimeHint(bool& walletFlag, const std::string& text) {
    // Hints belong to the first level only. The flag is set and saved before the panel is looked
    // up, so a hint counts as given even when there is no panel.
    if (walletFlag || levelManager->currentLevel != 0) return;
    walletFlag = true;
    wallet->Saved();
    Tutorial* tutorial = gameManager->tutorial;
    if (!tutorial) return;
    if (tutorial->animator) tutorial->animator->SetTrigger("Open");
    if (tutorial->descriptionTutorialText) tutorial->descriptionTutorialText->text = text;
}

void Player::CollectEffect(ItemCollect& item) {
    // The points go into a shared pot rather than straight to the run; NewPoints moves them over.
    gameManager->newPoints += 45;
    playerSettings->Vibrate(kPickupBuzz);
    StartCoroutine(NewPoints());
    StartCoroutine(item.DissolveSprite(true));
}

// Pays 5 points every 0.2 seconds, so one pickup of 45 takes 9 payments. Coroutines of quick
// successive pickups draw on the same pot, which empties faster but pays the same total. Check,
// payment and deduction run without a wait between them, so no points are paid twice.
Routine Player::NewPoints() {
    co_await WaitFrame();
    while (gameManager->newPoints > 0) {
        levelManager->AddPoints(5);
        gameManager->newPoints -= 5;
        co_await WaitSeconds(0.2f);
    }
}

void Player::PlayCue(SoundManager::Cue cue) {
    if (soundManager) soundManager->PlayCue(cue);
}

ItemCollect* Player::Uncollected(GameObject& other) {
    ItemCollect* item = other.GetComponent<ItemCollect>();
    return item && !item->collisionPlayerCar ? item : nullptr;
}

}  // namespace mr
