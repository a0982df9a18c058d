#include "ads/AdManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageManager.h"
#include "play/LevelManager.h"
#include "play/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UIButton.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"

namespace mr {

void AdManager::Start() {
    AdService* service = Service();
    if (!service) return;
    service->Initialize(playStore ? playStoreId : appleStoreId, testMode);
    // Registering as listener is what brings OnAdFinish here; without it no video would ever pay
    // out.
    service->AddListener(this);
    service->Load(rewardedVideoAdAndroid);
}

void AdManager::ShowInterAd() {
    if (Service() && Service()->IsReady(interstitialAdAndroid)) Service()->Show(interstitialAdAndroid);
}

void AdManager::ShowAddMoreFuelForCurrentCar() {
    auto* cars = carRecords;
    auto* custom = customization;
    if (!custom || !Service()) return;
    int index = custom->currentCarIndex;
    if (index < 0 || index >= int(cars->cars.size())) return;
    const auto& car = cars->cars[size_t(index)];
    if (car.fuelCount < car.maxCountFuel) {
        typeRewardAds = TypeRewardAds::moreFuelForCurrentCar;
        Service()->Show(rewardedVideoAdAndroid);
    }
}

void AdManager::ShowAdMoreLives() {
    if (!Service()) return;
    if (wallet->livesCount < wallet->maxLivesCount) {
        typeRewardAds = TypeRewardAds::moreLives;   // before the show, which tells the player the reward
        Service()->Show(rewardedVideoAdAndroid);
    }
}

void AdManager::ShowAdRestartLevel() {
    // countAd values 0, 1 and 2 pass, so the fourth attempt is refused.
    if (!Service() || !Service()->IsReady(rewardedVideoAdAndroid) || countAd > 2) return;
    // The panel closes before the video starts, which is why OnAdFinish has to reopen it when the
    // video is not completed.
    CloseGameOverPanel();
    typeRewardAds = TypeRewardAds::restartLevelAndPlusLive;
    countAd += 1;
    Service()->Show(rewardedVideoAdAndroid);
}

void AdManager::ShowAdMoreTime() {
    if (!Service() || !Service()->IsReady(rewardedVideoAdAndroid)) return;
    typeRewardAds = TypeRewardAds::moreTimeCount;
    Service()->Show(rewardedVideoAdAndroid);
}

void AdManager::ShowAdMoreFuelForDrivenCar() {
    auto* level = levelManager;
    if (!Service() || level->statusCurrentLevel != StatusCurrentLevel::nullFuel) return;
    if (!Service()->IsReady(rewardedVideoAdAndroid)) return;
    typeRewardAds = TypeRewardAds::moreFuelForDrivenCar;
    Service()->Show(rewardedVideoAdAndroid);
}

std::string AdManager::RewardText() const {
    switch (typeRewardAds) {
        case TypeRewardAds::moreTimeCount: return "+13 seconds";
        case TypeRewardAds::moreFuelForCurrentCar:
        case TypeRewardAds::moreFuelForDrivenCar: return "+33% fuel";
        case TypeRewardAds::moreLives: return "+1 life";
        case TypeRewardAds::restartLevelAndPlusLive: return "a restart with +1 life";
    }
    return "";
}

int AdManager::NextContinuePrice() const {
    // Gives -1 past the third continue and also when the price list is shorter: with two prices
    // and countAd at 2, nothing is for sale. A restart taken first makes the second price the next
    // one.
    if (countAd > 2 || countAd < 0 || size_t(countAd) >= buyContinueGame.size()) return -1;
    return buyContinueGame[size_t(countAd)];
}

void AdManager::BuyContinueGame() {
    int price = NextContinuePrice();
    if (price < 0 || wallet->tokensCount < price) return;
    wallet->tokensCount -= price;
    eventManager->CheckCountTokens(wallet->tokensCount, 0);
    countAd += 1;
    wallet->Saved();
    ContinueWithTime(7);
}

// The timed-out run goes on: time set, play resumed.
void AdManager::ContinueWithTime(float seconds) {
    levelManager->timeCount = seconds;
    ResumeRun();
}

// The run that ran dry goes on where it stopped, with a third of the driven car's tank.
void AdManager::ContinueWithFuel() {
    auto* level = levelManager;
    auto* records = carRecords;
    if (level->statusCurrentLevel != StatusCurrentLevel::nullFuel) return;
    if (records->currentCar < 0 || records->currentCar >= int(records->cars.size())) return;
    auto& car = records->cars[size_t(records->currentCar)];
    level->fuelCount = std::min(std::max(level->fuelCount, 0.f) + car.maxCountFuel / 100.f * 33.f, car.maxCountFuel);
    car.fuelCount = level->fuelCount;
    SaveAndRedrawGarage();
    countAd += 1;
    ResumeRun();
}

// Play resumes, its counters drawn again; the game-over panel closes. The status is raised
// through the bus, so what listens to it (the enemy cars) takes up the run again too.
void AdManager::ResumeRun() {
    levelManager->ChangeStatus(StatusCurrentLevel::process);
    levelManager->ResumeCounters();
    CloseGameOverPanel();
    gameManager->ContinueGame();
}

void AdManager::CloseGameOverPanel() {
    if (gameManager->gameOverPanel) gameManager->gameOverPanel->SetTrigger("Close");
}

// Nothing is done on these events; offers that depend on a loaded video ask IsReady when they are
// made.
void AdManager::OnAdReady(const std::string&) {}
void AdManager::OnAdError(const std::string&) {}
void AdManager::OnAdStart(const std::string&) {}

void AdManager::OnAdFinish(const std::string& placementId, ShowResult showResult) {
    if (showResult != ShowResult::Finished) {
        // A restart offer whose video did not play to the end had already closed the
        // game-over panel; open it again so the player is not left without a way on.
        if (placementId == rewardedVideoAdAndroid && typeRewardAds == TypeRewardAds::restartLevelAndPlusLive &&
            gameManager->gameOverPanel)
            gameManager->gameOverPanel->SetTrigger("Open");
        return;
    }
    if (placementId == rewardedVideoAdAndroid) GrantReward();
    if (Service()) Service()->Load(rewardedVideoAdAndroid);
}

// A third of the tank for the car shown in the garage.
void AdManager::RefuelGarageCar() {
    auto* records = carRecords;
    auto* custom = customization;
    if (!custom) return;
    int index = custom->currentCarIndex;
    if (index < 0 || index >= int(records->cars.size())) return;
    auto& car = records->cars[size_t(index)];
    car.fuelCount += car.maxCountFuel / 100.f * 33.f;
    if (car.fuelCount > car.maxCountFuel) car.fuelCount = car.maxCountFuel;
    SaveAndRedrawGarage();
}

// After a fuel reward: the garage's gauge and start button, the wallet and the car records.
void AdManager::SaveAndRedrawGarage() {
    if (garageManager) {
        garageManager->AllStatusForCurrentCar();
        if (garageManager->startLevelButton) garageManager->startLevelButton->interactable = true;
    }
    wallet->Saved();
    carRecords->Saved();
    if (garageManager) garageManager->CheckCurrentCarFuelCount();
}

void AdManager::GrantReward() {
    switch (typeRewardAds) {
        case TypeRewardAds::moreTimeCount:
            countAd += 1;
            ContinueWithTime(13);
            break;
        case TypeRewardAds::moreFuelForCurrentCar:
            RefuelGarageCar();
            break;
        case TypeRewardAds::moreFuelForDrivenCar:
            ContinueWithFuel();
            break;
        case TypeRewardAds::moreLives:
            wallet->ChangeLives('+', 1);
            wallet->Saved();
            break;
        case TypeRewardAds::restartLevelAndPlusLive:
            wallet->ChangeLives('+', 1);
            if (screenLoad) screenLoad->SetTrigger("Load");
            levelManager->StartLevel();
            break;
    }
}

}  // namespace mr
