#include "play/Player.h"

#include "ads/AdManager.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "level/ItemCollect.h"
#include "level/LevelManager.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/UIText.h"
#include "play/GameManager.h"
#include "play/LevelComply.h"
#include "play/Tutorial.h"
#include "save/PlayerSettings.h"
#include "save/SavedData.h"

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
    TouchEnemy(o);
}

void Player::TouchGoal(GameObject& other) {
    if (other.name == "EndLevel") EventManager::instance->StatusLevel(StatusCurrentLevel::win);
}

void Player::TouchFlag(GameObject& other) {
    if (other.tag != "Flag") return;
    ItemCollect* item = Uncollected(other);
    if (!item) return;
    FirstTimeHint(SavedData::instance->theFirstCollectionOfTheFlag,
                  "Keep collecting flags in order to complete the level");
    EventManager::instance->CollectFlags(1);
    const LevelManager& level = *LevelManager::instance;
    const bool opened = level.countCollectFlags >= level.maxCountFlagInLevel;   // the last flag opens the parking
    PlayCue(opened ? SoundManager::Cue::ParkingOpen : SoundManager::Cue::Flag);
    CollectEffect(*item);
}

void Player::TouchCarPart(GameObject& other) {
    if (other.tag != "Rudder" && other.tag != "RearViewMirror" && other.tag != "Carburetor") return;
    ItemCollect* item = Uncollected(other);
    if (!item) return;
    FirstTimeHint(SavedData::instance->theFirstCollectionOfTheItem,
                  "Collect machine parts to get tokens at the end of the level");
    PlayCue(SoundManager::Cue::Pickup);
    CollectEffect(*item);
}

void Player::TouchClockOrFuel(GameObject& other) {
    if (other.tag != "Fuel" && other.tag != "Clock") return;
    ItemCollect* item = Uncollected(other);
    if (!item) return;
    LevelManager& level = *LevelManager::instance;
    if (other.tag == "Clock") {
        FirstTimeHint(SavedData::instance->theFirstCollectionOfTheClock,
                      "When you collect the clock, you get an additional 5 seconds to play");
        level.timeCount += 5;
        PlayCue(SoundManager::Cue::PickupClock);
    } else {
        FirstTimeHint(SavedData::instance->theFirstCollectionOfTheFuel,
                      "You get extra gasoline when you collect a jerry can");
        level.fuelCount += level.maxFuelCount / 100 * 5;
        if (level.fuelCount > level.maxFuelCount) level.fuelCount = level.maxFuelCount;
        PlayCue(SoundManager::Cue::PickupFuel);
    }
    CollectEffect(*item);
}

void Player::TouchEnemy(GameObject& other) {
    if (other.tag != "Enemy") return;
    LevelManager& level = *LevelManager::instance;
    if (level.statusCurrentLevel != StatusCurrentLevel::process) return;
    LevelComply::SaveCarFuel();
    PlayerSettings::Vibrate(kCrashBuzz);
    PlayCue(SoundManager::Cue::Crash);
    EventManager::instance->CheckCountLives('-', 1);
    if (SavedData::instance->livesCount >= 1 && AdManager::instance) AdManager::instance->ShowInterAd();
    EventManager::instance->StatusLevel(StatusCurrentLevel::collsionEmemy);
}

void Player::FirstTimeHint(bool& walletFlag, const std::string& text) {
    if (walletFlag || LevelManager::instance->currentLevel != 0) return;
    walletFlag = true;
    SavedData::instance->Saved();
    Tutorial* tutorial = GameManager::instance ? GameManager::instance->tutorial : nullptr;
    if (!tutorial) return;
    if (tutorial->animator) tutorial->animator->SetTrigger("Open");
    if (tutorial->descriptionTutorialText) tutorial->descriptionTutorialText->text = text;
}

void Player::CollectEffect(ItemCollect& item) {
    GameManager::newPoints += 45;
    PlayerSettings::Vibrate(kPickupBuzz);
    StartCoroutine(NewPoints());
    StartCoroutine(item.DissolveSprite(true));
}

Routine Player::NewPoints() {
    co_await WaitFrame();
    while (GameManager::newPoints > 0) {
        EventManager::instance->NewPointsLevel(5);
        GameManager::newPoints -= 5;
        co_await WaitSeconds(0.2f);
    }
}

void Player::PlayCue(SoundManager::Cue cue) {
    if (sounds) sounds->PlayCue(cue);
}

ItemCollect* Player::Uncollected(GameObject& other) {
    ItemCollect* item = other.GetComponent<ItemCollect>();
    return item && !item->collisionPlayerCar ? item : nullptr;
}

}  // namespace mr
